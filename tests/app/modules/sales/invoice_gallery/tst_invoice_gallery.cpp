// The template gallery's controller against a real HTTP server: the queries by kind and generation,
// sync under the selected kind's key only (pictures through the picture cache, a failed reload or a
// refusing store never told as synced), the default and import requests, the sample lists taken
// from the list controllers' first loads, the picker's rows and the hand-offs to the designers.
#include "app/data/models/barcode_item_model.h"
#include "app/helpers/list_reload.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/sales/invoice_gallery/views/invoice_gallery_view.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/vouchers/kit/controllers/payments_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/images.h"
#include "tests/support/replies.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace tst_invoice_gallery {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Builds a template as the server would send it. The node lists go as JSON text, not as arrays:
// version 1 fills "widgetLines" with "[]" and leaves "widgetLinesV2" null, version 2 the other way
// round, and any other version leaves both null. The page format is "A4" whatever the type, which
// the hand-off test relies on.
QJsonObject templateJson(const QString& id, const QString& type, int version, bool isDefault,
                         const QJsonArray& images = {}) {
    return {{"_id", id},
            {"title", QString("T " + id)},
            {"type", type},
            {"version", version},
            {"isDefault", isDefault},
            {"pageFormat", "A4"},
            {"horizontalPadding", 12},
            {"verticalPadding", 8},
            {"margin", 10},
            {"widgetLines", version == 1 ? QStringLiteral("[]") : QJsonValue()},
            {"widgetLinesV2", version == 2 ? QStringLiteral("[]") : QJsonValue()},
            {"externalImages", images}};
}

// The envelope the gallery's requests expect: a success flag beside the payload, which may be a
// plain array or a page from pageOf.
ScriptedAnswer ok(const QJsonValue& data) {
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
}

// Describes whatever it is given as the one and only page: totalPages stays 1 even for 35
// documents against a limit of 25, so nothing in the answer invites a second request.
QJsonObject pageOf(const QJsonArray& docs) {
    return {{"docs", docs}, {"totalDocs", docs.size()}, {"totalPages", 1}, {"limit", 25}, {"pageNo", 0}};
}

// One flat colour in a lossless format, so a copy made by the picture cache can be recognised by
// the exact value of a single pixel.
QByteArray greenPng() {
    return test::pngBytes(Qt::green, {6, 6}, QImage::Format_RGB32);
}

// The keys of a JSON object text in the order written.
QStringList keysInOrder(const QByteArray& text) {
    // A parsed QJsonObject hands its keys out sorted, so the written order has to be won back from
    // the bytes. For {"b":1,"a":2} the keys come as a, b; their offsets are 7 and 1, and sorting
    // by offset gives b, a.
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    QList<QPair<qsizetype, QString>> found;
    // The first match of the quoted key and its colon counts, so a nested object with the same key
    // written earlier would give a wrong place. Node lists sent as text do no harm: their inner
    // quotes are escaped and do not match.
    for (const QString& key : object.keys()) found.append({text.indexOf(QByteArray("\"" + key.toUtf8() + "\":")), key});
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto& f : found) out << f.second;
    return out;
}

}  // namespace

// Every test runs in a world of its own: init() builds a temporary folder, an HTTP server, a
// session and the template lists, and cleanup() takes them down again. Tests steer the server by
// changing the lists or by replacing the answer for a path, then compare the recorded requests,
// the toasts, the session and the preferences file.
class TestInvoiceGallery : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Holds the preferences and the picture cache of one test; it is released last in cleanup(),
    // after everything that may still use files in it.
    std::unique_ptr<test::TempEnv> env;
    // Put anew into the registry by init() for each test, so the pointer must not be used across a
    // cleanup().
    UserstateController* session = nullptr;
    QHash<QString, QJsonArray> own;      // "type/version" → the business's templates
    QHash<QString, QJsonArray> offered;  // the same for the offered ones

    // Lets the replies still under way come in and tells whether they did; tests verify the
    // result, cleanup() goes on regardless.
    static bool drain() { return test::repliesDrained(); }

    // The sample sources and the arguments are set before the controller is registered, because
    // its start already loads templates and the arguments decide which generation it asks for. The
    // pointer returned is the one the registry knows.
    InvoiceGalleryController* gallery(const QVariant& arguments = {}) {
        auto* c = new InvoiceGalleryController;
        // The sample sources installed with the route table, as the binding hands them over.
        c->kotSamples = InvoiceGalleryController::installedSamples.kots;
        c->purchaseSamples = InvoiceGalleryController::installedSamples.purchases;
        c->readArguments(arguments);
        Registry::instance().put<InvoiceGalleryController>([c] { return c; });
        return Registry::instance().find<InvoiceGalleryController>();
    }
    // onInit starts a load; this waits for it to end.
    InvoiceGalleryController* openedGallery(const QVariant& arguments = {}) {
        auto* c = gallery(arguments);
        // QVERIFY returns from the enclosing function without a value, which a function returning
        // a pointer cannot do, hence the lambda called on the spot. A failure is recorded but the
        // controller is still returned, so the test runs on.
        [&] { QVERIFY(drain()); }();
        return c;
    }
    // Own and offered templates are asked for at the same path, so this holds both, the opening
    // load included. Tests that count queries clear server->requests first.
    QList<test::RecordedRequest> designQueries() const {
        return server->requestsTo(QStringLiteral("/design-studio/template/designs"));
    }
    // Opens the preferences file itself instead of asking SharedPref, so it tells what was really
    // written and works while the store is closed. A key never written gives an empty string,
    // which is not the same as a stored empty list, "[]".
    QString stored(const QString& key) const {
        QSettings ini(SharedPref::filePath(), QSettings::IniFormat);
        return ini.value(key).toString();
    }

private Q_SLOTS:
    // The order matters: the store is closed before the settings are reset and the config folder
    // is moved, and opened again only afterwards, so it opens inside this test's folder. The
    // server must exist before its address can be set as the API's base.
    void init() {
        // Scales the program's timed waits to nothing so the tests do not sit through them. Caps
        // scaled this way shrink too, so a test that needs time for real work sets the scale back
        // to 1.
        timing::setScale(0);
        env = std::make_unique<test::TempEnv>();
        SharedPref::close();
        installation::reset();
        installation::setConfigFolder(env->filePath(QStringLiteral("prefs")));
        SharedPref::init();
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        InvoiceGalleryController::imageCacheFolder = env->filePath(QStringLiteral("pictures"));
        own.clear();
        offered.clear();
        // The default stands first among the Invoice templates but second among the Voucher ones,
        // so a default chosen by position instead of by its flag shows up in the Voucher case.
        own[QStringLiteral("Invoice/1")] = {templateJson("inv-a", "Invoice", 1, true),
                                            templateJson("inv-b", "Invoice", 1, false)};
        own[QStringLiteral("Voucher/1")] = {templateJson("vou-a", "Voucher", 1, false),
                                            templateJson("vou-b", "Voucher", 1, true)};
        own[QStringLiteral("JobSheetLabel/2")] = {templateJson("jsl-a", "JobSheetLabel", 2, true)};
        // The offered templates carry ids of their own, so a test can tell from one id which of
        // the two lists was answered.
        offered[QStringLiteral("Invoice/1")] = {templateJson("off-inv", "Invoice", 1, false)};
        offered[QStringLiteral("Voucher/1")] = {templateJson("off-vou", "Voucher", 1, false)};
        // Looks the lists up when a request comes, not when the handler is set: a test may change
        // them at any time and the next load sees it. type=Voucher&version=1 reads the key
        // "Voucher/1"; a key not in the hash gives an empty array, so an unknown kind is a success
        // without templates, not an error.
        server->on(QStringLiteral("/design-studio/template/designs"), [this](const test::RecordedRequest& r) {
            const QString key = r.query.queryItemValue("type") + "/" + r.query.queryItemValue("version");
            return ok(r.query.queryItemValue("private") == QLatin1String("1") ? own.value(key) : offered.value(key));
        });
        // Any path a test does not script succeeds with an empty list, so side loads, such as
        // those of the list controllers, end quietly instead of raising error toasts.
        server->setFallback(ok(QJsonArray{}));
        session = Registry::instance().putPermanent<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        // The location every template query must name; queryTail checks that this id comes
        // through.
        session->selectedLocation.set(here);
        UserModel user;
        user.admin = true;
        session->user.set(user);
    }
    // Replies are drained while the controllers and the server they belong to still exist; then
    // the registry goes, then the store, the server and at last the folder. The static members and
    // the time scale outlive a test, so they are put back by hand.
    void cleanup() {
        drain();
        Registry::instance().reset();
        InvoiceGalleryController::imageCacheFolder.clear();
        InvoiceGalleryController::sampleLoadCapMs = 5000;
        SharedPref::close();
        installation::reset();
        server.reset();
        env.reset();
        timing::setScale(1);
    }

    // "kind" is the index into the template types and "source" is 0 for the business's own
    // templates, 1 for the offered ones. Only a first argument of true asks for the second
    // generation; null, false and no arguments at all mean the first.
    void queryTail_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("version");
        QTest::newRow("[true]") << QVariant(QVariantList{true}) << 0 << 0 << "Invoice"
                                << "2";
        QTest::newRow("[null]") << QVariant(QVariantList{QVariant()}) << 0 << 0 << "Invoice"
                                << "1";
        QTest::newRow("none") << QVariant() << 0 << 0 << "Invoice"
                              << "1";
        QTest::newRow("[false]") << QVariant(QVariantList{false}) << 0 << 0 << "Invoice"
                                 << "1";
        QTest::newRow("KotPos v1") << QVariant() << 7 << 0 << "KotPos"
                                   << "1";
        QTest::newRow("online JobSheetLabel v2") << QVariant(QVariantList{true}) << 8 << 1 << "JobSheetLabel"
                                                 << "2";
    }
    void queryTail() {
        QFETCH(QVariant, arguments);
        QFETCH(int, kind);
        QFETCH(int, source);
        QFETCH(QString, type);
        QFETCH(QString, version);
        auto* c = openedGallery(arguments);
        // Forgets the query made while opening, so that the single one counted below belongs to
        // the choice of the kind.
        server->requests.clear();
        // Set directly instead of through selectSourceHandler, so that selectTypeHandler alone
        // makes the request being counted.
        c->templateSource.set(source);
        test::await(c->selectTypeHandler(kind));
        QVERIFY(drain());
        const auto asked = designQueries();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].query.queryItemValue("type"), type);
        QCOMPARE(asked[0].query.queryItemValue("version"), version);
        // The offered list is asked for with an explicit private=0; a query that left the
        // parameter out would fail here.
        QCOMPARE(asked[0].query.queryItemValue("private"), source == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(asked[0].query.queryItemValue("location"), QStringLiteral("l-kochi"));
        // The tail comes after the location: "&type=…&version=…" closes the query.
        QVERIFY2(asked[0].rawQuery.endsWith(QByteArray("&type=" + type.toUtf8() + "&version=" + version.toUtf8())),
                 asked[0].rawQuery.constData());
        // The designer follows the generation the gallery was opened with, whatever the kind:
        // version 2 goes to the design studio, version 1 to the invoice studio.
        QCOMPARE(c->designerRoute(),
                 version == "2" ? QStringLiteral("/design-studio") : QStringLiteral("/invoice-studio"));
    }

    void categoryNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Invoice") << "Invoice"
                                 << "Invoice";
        QTest::newRow("JobSheet") << "JobSheet"
                                  << "Job Sheet";
        QTest::newRow("Voucher") << "Voucher"
                                 << "Voucher Template";
        QTest::newRow("KotPos") << "KotPos"
                                << "KOT POS";
        QTest::newRow("JobSheetLabel") << "JobSheetLabel"
                                       << "Job Sheet Label";
        // A name that is no template kind gives an empty string, not the name itself.
        QTest::newRow("not a kind") << "Receipt"
                                    << "";
        // The lookup minds upper and lower case: "Invoice" is a kind, "invoice" is not.
        QTest::newRow("lower case") << "invoice"
                                    << "";
    }
    void categoryNames() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(InvoiceGalleryController::getCategoryName(name), shown);
    }

    // Each kind's list goes under its own key, the defaults are picked from it, an empty kind stores [].
    void syncWritesTheKindsKey_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("Voucher") << 4 << QVariant() << "paymentVoucherTemplateList" << QStringList{"vou-a", "vou-b"};
        QTest::newRow("JobSheetLabel v2")
            << 8 << QVariant(QVariantList{true}) << "jobsheetLabelTemplateList" << QStringList{"jsl-a"};
        // The server holds no list for this kind, so the load succeeds with nothing. That must
        // still be written, or templates stored by an earlier sync would live on.
        QTest::newRow("empty kind") << 6 << QVariant() << "kotTemplateList" << QStringList{};
    }
    void syncWritesTheKindsKey() {
        QFETCH(int, kind);
        QFETCH(QVariant, arguments);
        QFETCH(QString, key);
        QFETCH(QStringList, ids);
        test::ToastRecorder toasts;
        auto* c = openedGallery(arguments);
        test::await(c->selectTypeHandler(kind));
        test::await(c->syncHandler());
        QCOMPARE(toasts.messages().last(), QStringLiteral("Syncing Success"));
        QVERIFY(!c->isLoading.value());
        const QJsonArray list = QJsonDocument::fromJson(stored(key).toUtf8()).array();
        QStringList storedIds;
        // Compares ids in their stored order, so a reordered list fails as well as an incomplete
        // one.
        for (const QJsonValue& t : list) storedIds << t.toObject().value("_id").toString();
        QCOMPARE(storedIds, ids);
        // Needed beside the comparison of ids: a key never written would parse to an empty list
        // too, and only the text "[]" proves that the sync wrote it.
        if (ids.isEmpty()) QCOMPARE(stored(key), QStringLiteral("[]"));
        // Only that key was written.
        for (const QString& other : UserstateController::templateListKeys())
            if (other != key) QVERIFY2(stored(other).isEmpty(), qPrintable(other));
        // The sync also updates the session, not just the file. The default is vou-b, the second
        // in the list, so it was found by its flag.
        if (key == QLatin1String("paymentVoucherTemplateList")) {
            QCOMPARE(session->defaultPaymentVoucherTemplateId.value(), QStringLiteral("vou-b"));
            QCOMPARE(session->paymentVoucherTemplateList.size(), 2);
        }
    }

    // The shown own list belongs to Invoice; under "Online" the kind becomes Voucher: sync stores the
    // Voucher templates under the Voucher key, never the Invoice ones.
    void syncAfterAKindChangeWhileOnline() {
        test::ToastRecorder toasts;
        auto* c = openedGallery();
        QCOMPARE(c->offlineTemplates.size(), 2);
        QCOMPARE(c->offlineTemplates.at(0).type.value_or(QString()), QStringLiteral("Invoice"));
        // From here on a choice of kind loads the offered list, while the own list keeps what was
        // loaded on opening.
        test::await(c->selectSourceHandler(1));
        test::await(c->selectTypeHandler(4));
        QCOMPARE(c->onlineTemplates.at(0).id.value_or(QString()), QStringLiteral("off-vou"));
        QCOMPARE(c->offlineTemplates.at(0).type.value_or(QString()),
                 QStringLiteral("Invoice"));  // untouched while online
        // The sync has to fetch the own templates of the selected kind afresh; storing the own
        // list at hand would put inv-a and inv-b under the Voucher key.
        test::await(c->syncHandler());
        QCOMPARE(toasts.messages().last(), QStringLiteral("Syncing Success"));
        const QJsonArray list = QJsonDocument::fromJson(stored("paymentVoucherTemplateList").toUtf8()).array();
        QCOMPARE(list.size(), 2);
        // Both kinds have two own templates, so the size above cannot tell them apart; the type
        // can.
        for (const QJsonValue& t : list) QCOMPARE(t.toObject().value("type").toString(), QStringLiteral("Voucher"));
        QVERIFY(stored("invoiceTemplateList").isEmpty());
    }

    // The two places where a sync can break: before it has a list to store, and while storing it.
    // Both must end in the same failure toast.
    void syncRefused_data() {
        QTest::addColumn<bool>("reloadFails");
        QTest::newRow("the own list cannot be reloaded") << true;
        QTest::newRow("the store refuses") << false;
    }
    void syncRefused() {
        QFETCH(bool, reloadFails);
        test::ToastRecorder toasts;
        // Opened while all still works, so that the failure set up next hits the sync and not the
        // first load.
        auto* c = openedGallery();
        if (reloadFails)
            server->on(QStringLiteral("/design-studio/template/designs"),
                       ScriptedAnswer::json(QJsonObject{{"message", "down"}}, 500));
        else
            SharedPref::close();
        // Drops the toasts raised up to here, so that what is found below comes from the sync.
        toasts.clear();
        test::await(c->syncHandler());
        // The text is compared exactly, with its two spaces. It is looked for anywhere in the list
        // because a failed reload may raise a toast of its own.
        QVERIFY(toasts.messages().contains(QStringLiteral("Syncing  Failed")));
        QVERIFY(!toasts.messages().contains(QStringLiteral("Syncing Success")));
        // The busy flag must fall on the failing paths too, or the gallery would stay loading.
        QVERIFY(!c->isLoading.value());
        // The session must not take over templates that were not stored; otherwise this run and
        // the next start would print with different lists.
        QVERIFY(session->invoiceTemplateList.isEmpty());
        if (reloadFails) QVERIFY(stored("invoiceTemplateList").isEmpty());
    }

    // Pictures are fetched into the cache folder; one that cannot be had drops out; a "devicePath"
    // sent by the server is never used.
    void syncCachesPictures() {
        server->on(QStringLiteral("/pics/logo.png"), ScriptedAnswer::raw(greenPng(), 200, "image/png"));
        server->on(QStringLiteral("/pics/gone.png"), ScriptedAnswer::raw("gone", 404));
        const QString base = server->baseUrl().toString();
        // One template with two pictures, one the server has and one it answers with 404. The
        // first also brings a "devicePath" of its own, so the path checked below must have been
        // set by the sync.
        own[QStringLiteral("Invoice/1")] = {templateJson(
            "inv-pic", "Invoice", 1, true,
            {QJsonObject{{"url", QString(base + "/pics/logo.png")}, {"name", "logo"}, {"devicePath", "/etc/passwd"}},
             QJsonObject{{"url", QString(base + "/pics/gone.png")}, {"name", "gone"}}})};
        test::ToastRecorder toasts;
        auto* c = openedGallery();
        // The picture step's deadline is a scaled cap: at the zero scale nothing could be fetched.
        timing::setScale(1);
        test::await(c->syncHandler());
        QCOMPARE(toasts.messages().last(), QStringLiteral("Syncing Success"));
        const QJsonArray list = QJsonDocument::fromJson(stored("invoiceTemplateList").toUtf8()).array();
        QCOMPARE(list.size(), 1);
        const QJsonArray images = list.at(0).toObject().value("externalImages").toArray();
        // The picture that failed is left out of the stored template, yet the sync as a whole
        // still counts as a success.
        QCOMPARE(images.size(), 1);
        const QString path = images.at(0).toObject().value("devicePath").toString();
        QVERIFY2(path.startsWith(InvoiceGalleryController::imageCacheFolder), qPrintable(path));
        // Reads the file behind the path, since a path in the right folder does not prove that the
        // picture was written there.
        QImage copy(path);
        QVERIFY(!copy.isNull());
        QCOMPARE(copy.pixelColor(0, 0), QColor(Qt::green));
    }

    // Version 0 stands for a template whose "version" field is missing; importBody() takes the
    // field out for it.
    void importBody_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("first generation") << 1;
        QTest::newRow("second generation") << 2;
        // Without a version a template is a first-generation one: its nodes must not be lost.
        QTest::newRow("no version") << 0;
    }
    void importBody() {
        QFETCH(int, version);
        test::ToastRecorder toasts;
        auto* c = openedGallery();
        server->on(QStringLiteral("/design-studio/template/create"),
                   ScriptedAnswer::json(QJsonObject{{"success", true}}));
        QJsonObject offeredJson = templateJson("off-1", "Invoice", version, false);
        // Removed, not left at 0, so that the model sees no version at all. From here on
        // "generation" says which node list must survive: 1 for a missing version, else the
        // version itself.
        if (version == 0) offeredJson.remove("version");
        const int generation = version == 0 ? 1 : version;
        // A padding that differs from the vertical one and has a fraction, so that a mixed-up or
        // rounded value shows in the body sent.
        offeredJson["horizontalPadding"] = 14.5;
        offeredJson["thumbnail"] = "https://example.invalid/t.png";
        // One node goes into the field of the template's own generation and null into the other,
        // so the import has exactly one place to take nodes from.
        offeredJson["widgetLines"] = generation == 1 ? QStringLiteral(R"([{"id":"n-1","type":"text"}])") : QJsonValue();
        offeredJson["widgetLinesV2"] =
            generation == 2 ? QStringLiteral(R"([{"id":"n-1","type":"text"}])") : QJsonValue();
        // Read by the function that reads the server's lists, so the import starts from a model as
        // the gallery would hold it.
        const TemplateModel t = template_model::templateModelFromServerJson(offeredJson);
        server->requests.clear();
        test::await(c->templateImportHandler(t));
        QVERIFY(drain());
        QCOMPARE(toasts.messages().last(), QStringLiteral("Importing Success"));
        const auto posted = server->requestsTo(QStringLiteral("/design-studio/template/create"));
        QCOMPARE(posted.size(), 1);
        // Pins down both the set of keys and their order in the body. A field added to the model's
        // output, renamed or moved fails here even if its value is right.
        QCOMPARE(keysInOrder(posted[0].body), (QStringList{"id",
                                                           "title",
                                                           "version",
                                                           "pageFormat",
                                                           "business",
                                                           "location",
                                                           "type",
                                                           "isDefault",
                                                           "margin",
                                                           "itemLinePerPage",
                                                           "height",
                                                           "width",
                                                           "horizontalMargin",
                                                           "verticalMargin",
                                                           "hsnLinePerPage",
                                                           "noOfItemPerPage",
                                                           "noOfItemPerRow",
                                                           "isHsnSummary",
                                                           "horizontalPadding",
                                                           "verticalPadding",
                                                           "thumbnail",
                                                           "pageHeight",
                                                           "pageWidth",
                                                           "aspectRatio",
                                                           "isHeightInfinity",
                                                           "widgetLines",
                                                           "widgetLinesV2"}));
        const QJsonObject body = posted[0].json().toObject();
        QCOMPARE(body.value("id").toString(), QStringLiteral("off-1"));
        // Compared as a JSON value: a missing key would give undefined, which differs from false,
        // whereas toBool() would hide it.
        QCOMPARE(body.value("isDefault"), QJsonValue(false));
        // The margins sent are the template's paddings: 14.5 across and 8 down, not its "margin"
        // of 10. The padding itself is sent along unchanged.
        QCOMPARE(body.value("horizontalMargin").toDouble(), 14.5);
        QCOMPARE(body.value("horizontalPadding").toDouble(), 14.5);
        QCOMPARE(body.value("verticalMargin").toDouble(), 8.0);
        // The key is present, as the order check showed, and its value is null; a missing key
        // would not pass isNull().
        QVERIFY(body.value("business").isNull());
        const QJsonValue own1 = body.value("widgetLines");
        const QJsonValue own2 = body.value("widgetLinesV2");
        // The field of the other generation is sent as null, not as an empty list.
        QVERIFY((generation == 1 ? own2 : own1).isNull());
        const QJsonValue nodes = generation == 1 ? own1 : own2;
        // The nodes travel as JSON text inside the body, as the server sends them, and have to be
        // parsed a second time to be counted.
        QVERIFY(nodes.isString());
        QCOMPARE(QJsonDocument::fromJson(nodes.toString().toUtf8()).array().size(), 1);
        for (const char* absent : {"subType", "isPrivate", "locations", "externalImages", "_id"})
            QVERIFY2(!body.contains(absent), absent);
        // The list of the current source is reloaded after it.
        QCOMPARE(designQueries().size(), 1);

        // The answer arrives, but its success flag is false: the import must go by the flag and
        // not by having received a reply.
        server->on(QStringLiteral("/design-studio/template/create"),
                   ScriptedAnswer::json(QJsonObject{{"success", false}}));
        test::await(c->templateImportHandler(t));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Importing Failed"));
    }

    // Default: the request, the toast, the reload and the sync that lets printing pick the new default.
    void makeDefault() {
        test::ToastRecorder toasts;
        auto* c = openedGallery();
        // Plays the server's part: sets the flag on the template asked for and clears it on the
        // others, so that the reload afterwards brings inv-b as the default. The changed copy has
        // to be put back into the hash, since QJsonArray and QJsonObject hand out values.
        server->on(QStringLiteral("/design-studio/template/default"), [this](const test::RecordedRequest& r) {
            const QString id = r.json().toObject().value("_id").toString();
            QJsonArray list = own.value(QStringLiteral("Invoice/1"));
            for (qsizetype i = 0; i < list.size(); ++i) {
                QJsonObject t = list.at(i).toObject();
                t["isDefault"] = t.value("_id").toString() == id;
                list.replace(i, t);
            }
            own[QStringLiteral("Invoice/1")] = list;
            return ScriptedAnswer::json(QJsonObject{{"success", true}});
        });
        test::await(c->templateDefaultHandler(c->offlineTemplates.at(1)));
        // The handler may return before the sync that follows it is done, so the test waits for
        // its toast and then for the busy flag to fall.
        QVERIFY(test::waitUntil([&] { return toasts.messages().contains(QStringLiteral("Syncing Success")); }));
        QVERIFY(test::waitUntil([c] { return !c->isLoading.value(); }));
        QCOMPARE(toasts.messages().first(), QStringLiteral("Default applied successfully"));
        const auto posted = server->requestsTo(QStringLiteral("/design-studio/template/default"));
        QCOMPARE(posted.size(), 1);
        // Compared byte by byte: the id is the whole body.
        QCOMPARE(posted[0].body, QByteArray(R"({"_id":"inv-b"})"));
        // Invoices print with the default, which the saved list now heads.
        QCOMPARE(session->defaultInvoiceTemplateId.value(), QStringLiteral("inv-b"));
        // The server keeps inv-b in second place, so the saved list was reordered to put the
        // default at its head.
        QCOMPARE(session->invoiceTemplateList.at(0).id.value_or(QString()), QStringLiteral("inv-b"));

        server->on(QStringLiteral("/design-studio/template/default"),
                   ScriptedAnswer::json(QJsonObject{{"success", false}}));
        toasts.clear();
        test::await(c->templateDefaultHandler(c->offlineTemplates.at(0)));
        QCOMPARE(toasts.messages().first(), QStringLiteral("failed"));
        // Waits for a toast after "failed" and for the end of loading, so that no work of this
        // test runs on into cleanup().
        QVERIFY(test::waitUntil([&] { return toasts.messages().size() >= 2 && !c->isLoading.value(); }));
    }

    // The questions: "No" sends nothing; "Yes" sends.
    void confirmations() {
        auto* c = openedGallery();
        QStringList asked;
        bool answer = false;
        // Stands in for the dialog. It holds references to the two locals, so changing "answer"
        // changes the reply to the next question, and the texts pile up in the order asked.
        c->confirm = [&](QString message) -> QCoro::Task<bool> {
            asked << message;
            co_return answer;
        };
        // With the opening load forgotten, an empty list afterwards proves that a refusal sends
        // nothing at all, not even a reload.
        server->requests.clear();
        test::await(c->applyHandler(c->offlineTemplates.at(1)));
        test::await(c->importHandler(c->offlineTemplates.at(1)));
        QVERIFY(drain());
        QCOMPARE(asked, (QStringList{"Are you sure want to this template is Default?",
                                     "Are you sure want to this template import?"}));
        QVERIFY(server->requests.isEmpty());
        answer = true;
        test::await(c->applyHandler(c->offlineTemplates.at(1)));
        // The request may leave after the handler has returned, hence the wait instead of a plain
        // check.
        QVERIFY(test::waitUntil(
            [this] { return !server->requestsTo(QStringLiteral("/design-studio/template/default")).isEmpty(); }));
    }

    // The sample lists come from the list controllers' first loads, awaited (not a fixed wait), 20 at most.
    void samplesFromFirstLoads_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("job sheets") << 1 << "/repair/jobsheet" << 3 << 3;
        // More documents than the limit: of 35 the gallery keeps 20, the others come through in
        // full.
        QTest::newRow("purchases, 35") << 3 << "/purchase/search" << 35 << 20;
        QTest::newRow("payments") << 4 << "/payment/search" << 4 << 4;
        QTest::newRow("kitchen tickets") << 6 << "/order/kot" << 2 << 2;
    }
    void samplesFromFirstLoads() {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(int, count);
        QFETCH(int, expected);
        QJsonArray docs;
        // One document shape serves all four kinds: each reads its own number field and skips the
        // rest. The index runs through the values, so a row can be traced back to its document.
        for (int i = 0; i < count; ++i)
            docs.append(QJsonObject{{"_id", QStringLiteral("d-%1").arg(i)},
                                    {"voucherNo", QStringLiteral("V-%1").arg(i)},
                                    {"jobSheetNo", QStringLiteral("JS-%1").arg(i)},
                                    {"kotNo", QStringLiteral("K-%1").arg(i)},
                                    {"finalTotal", 100 + i},
                                    {"order", QJsonObject{{"finalTotal", 50 + i}}},
                                    {"supplier", QJsonObject{{"name", QStringLiteral("Supplier %1").arg(i)}}},
                                    {"customer", QJsonObject{{"name", QStringLiteral("Customer %1").arg(i)}}},
                                    {"createdAt", "2026-12-10T05:30:00.000Z"},
                                    {"isPurchaseReturn", false},
                                    {"isPaid", true}});
        // Answered only after a while: the gallery waits for the answer itself.
        server->on(path, [docs](const test::RecordedRequest& r) {
            // A query with type=Receipt gets an empty page, so the payment documents come from the
            // payments side alone.
            ScriptedAnswer a =
                ok(pageOf(r.query.queryItemValue("type") == QLatin1String("Receipt") ? QJsonArray{} : docs));
            a.delayMs = 300;
            return a;
        });
        auto* c = openedGallery();
        test::await(c->selectTypeHandler(kind));
        // Read at once after the await, without a further wait: with the answer held for 300 ms,
        // rows can only be here if selectTypeHandler itself waited for the load.
        const QList<GalleryPickerRow> rows = c->pickerRows();
        QCOMPARE(rows.size(), expected);
        // The server's timestamp is shown as a date only, day first.
        QCOMPARE(rows.first().date, QStringLiteral("10-12-2026"));
        if (kind == 3) {
            QCOMPARE(rows.first().title, QStringLiteral("Supplier 0"));
            // Of 35 purchases numbered from 0 the first 20 stay, so the last row is V-19.
            QCOMPARE(rows.last().subtitle, QStringLiteral("V-19"));
        }
        if (kind == 4) QCOMPARE(rows.first().title, QStringLiteral("100"));
        // A kitchen ticket's amount is taken from its nested order, 50, not from the 100 on the
        // document itself.
        if (kind == 6) QCOMPARE((QStringList{rows.first().title, rows.first().subtitle}), (QStringList{"50", "K-0"}));
        if (kind == 1)
            QCOMPARE((QStringList{rows.first().title, rows.first().subtitle}), (QStringList{"JS-0", "Customer 0"}));
    }

    // A list controller registered anew asks for its first page by itself.
    void aNewListControllerLoadsItsFirstPage() {
        server->on(QStringLiteral("/payment/search"), ok(pageOf({QJsonObject{{"_id", "p-1"}}})));
        // Nothing but the registration happens here: no gallery and no explicit load, so the
        // request that arrives is the controller's own.
        auto* c = Registry::instance().put<PaymentsController>();
        QVERIFY(test::waitUntil([c] { return c->vouchers.size() == 1; }));
        QCOMPARE(server->requestsTo(QStringLiteral("/payment/search")).first().query.queryItemValue("voucherType"),
                 QStringLiteral("payment"));
    }

    // Every template used here says "A4", yet the receipt kinds and KOT expect "Roll80": the paper
    // handed over follows the kind, not the template. A first-generation job sheet gets four
    // arguments and no paper.
    void pickerRowsAndHandOffs_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("v2");
        QTest::addColumn<int>("argumentCount");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("route");
        QTest::newRow("Invoice v1") << 0 << false << 5 << "A4"
                                    << "/invoice-studio";
        QTest::newRow("InvoicePos v2") << 5 << true << 5 << "Roll80"
                                       << "/design-studio";
        QTest::newRow("Barcode v1") << 2 << false << 5 << "A4"
                                    << "/invoice-studio";
        QTest::newRow("JobSheet v1") << 1 << false << 4 << ""
                                     << "/invoice-studio";
        QTest::newRow("JobSheet v2") << 1 << true << 5 << "A4"
                                     << "/design-studio";
        QTest::newRow("JobSheetLabel v2") << 8 << true << 5 << "A4"
                                          << "/design-studio";
        QTest::newRow("JobSheetLabel v1") << 8 << false << 5 << "A4"
                                          << "/invoice-studio";
        QTest::newRow("KOT") << 6 << false << 5 << "Roll80"
                             << "/invoice-studio";
        QTest::newRow("KotPos") << 7 << true << 5 << "Roll80"
                                << "/design-studio";
        QTest::newRow("Voucher") << 4 << false << 5 << "A4"
                                 << "/invoice-studio";
        QTest::newRow("PurchaseVoucher") << 3 << false << 5 << "A4"
                                         << "/invoice-studio";
    }
    void pickerRowsAndHandOffs() {
        QFETCH(int, kind);
        QFETCH(bool, v2);
        QFETCH(int, argumentCount);
        QFETCH(QString, paper);
        QFETCH(QString, route);
        auto* c = gallery(v2 ? QVariant(QVariantList{true}) : QVariant());
        QVERIFY(drain());
        // Set directly, since choosing the kind through its handler would load samples over those
        // assigned below.
        c->selectedType.set(kind);
        // Samples set directly: the hand-off reads only the sample lists.
        SaleModel sale;
        sale.id = QStringLiteral("s-1");
        sale.invoiceNo = QStringLiteral("SA-7");
        sale.saleDate = QDateTime::fromString(QStringLiteral("2026-12-01T05:30:00Z"), Qt::ISODate);
        // All sample lists get one entry with an id of its own kind, so a hand-off that reads the
        // wrong list is caught by the id or the type.
        c->sampleSales.assign({sale});
        JobSheetModel jobSheet;
        jobSheet.id = QStringLiteral("js-1");
        jobSheet.jobSheetNo = QStringLiteral("JS-1");
        c->sampleJobSheets.assign({jobSheet});
        ProductVariationModel line;
        line.id = QStringLiteral("v-1");
        line.subSku = QStringLiteral("TEA-1");
        // Three different prices, so that a label line which swaps two of them fails.
        line.salePriceInc = 120;
        line.mrpInc = 130;
        line.purchasePriceExc = 84;
        ProductModel product;
        product.id = QStringLiteral("p-1");
        product.name = QStringLiteral("Tea");
        product.name2 = QStringLiteral("Chai");
        product.sku = QStringLiteral("TEA");
        product.variationLines = QList<ProductVariationModel>{line};
        c->sampleProducts.assign({product});
        PurchaseModel purchase;
        purchase.id = QStringLiteral("pu-1");
        purchase.voucherNo = QStringLiteral("PU-1");
        c->samplePurchases.assign({purchase});
        VoucherModel receipt;
        receipt.id = QStringLiteral("r-1");
        receipt.voucherNo = QStringLiteral("R-1");
        receipt.finalTotal = 118.5;
        c->sampleReceipts.assign({receipt});
        KotModel kot;
        kot.id = QStringLiteral("k-1");
        kot.kotNo = QStringLiteral("K-1");
        c->sampleKots.assign({kot});
        // Puts the voucher picker on its receipts: the sample expected for that kind below is r-1,
        // from sampleReceipts.
        c->voucherTab.set(1);
        // The template's type "X" is no kind, so the kind name found among the arguments must come
        // from the gallery's selection.
        const TemplateModel t =
            template_model::templateModelFromServerJson(templateJson("tpl", "X", v2 ? 2 : 1, false));
        QCOMPARE(c->pickerRows().size(), 1);
        // The order the designers read by position: true, the template, the sample, the kind's
        // name and, except for the first-generation job sheet, the paper.
        const QVariantList args = c->handOffArguments(t, 0);
        QCOMPARE(args.size(), argumentCount);
        QCOMPARE(args.at(0), QVariant(true));
        QCOMPARE(args.at(1).value<TemplateModel>().id.value_or(QString()), QStringLiteral("tpl"));
        QCOMPARE(args.at(3).toString(), template_types::name(*template_types::at(kind)));
        if (argumentCount == 5) QCOMPARE(args.at(4).toString(), paper);
        QCOMPARE(c->designerRoute(), route);
        // An index past the end of the samples gives an empty list instead of arguments without a
        // sample.
        QVERIFY(c->handOffArguments(t, 1).isEmpty());
        const QVariant sample = args.at(2);
        switch (kind) {
            case 2: {
                const auto lines = sample.value<QList<BarcodeItemModel>>();
                QCOMPARE(lines.size(), 1);
                // A product becomes label lines, here one for its one variation, with five labels
                // to begin with. The defaults in the value_or calls differ from the expected
                // values, so a field left unset fails.
                QCOMPARE(lines[0].labelCount.value_or(0), qint64(5));
                QCOMPARE(lines[0].itemName.value_or(QString()), QStringLiteral("Tea"));
                QCOMPARE(lines[0].itemSecondName.value_or(QString()), QStringLiteral("Chai"));
                QCOMPARE(lines[0].salePrice.value_or(0), 120.0);
                QCOMPARE(lines[0].mrp.value_or(0), 130.0);
                QCOMPARE(lines[0].purchasePrice.value_or(0), 84.0);
                QCOMPARE(lines[0].subSku.value_or(QString()), QStringLiteral("TEA-1"));
                QCOMPARE(lines[0].isVariable.value_or(true), false);
                QCOMPARE(c->pickerRows().first().subtitle, QStringLiteral("120"));
                break;
            }
            case 8:
                // The second generation takes a list of job sheets with a number of copies, the
                // first a bare job sheet. The sample's type must match, as value<T>() of another
                // type gives an empty object.
                if (v2) {
                    const auto entries = sample.value<QList<BarcodeJobSheetModel>>();
                    QCOMPARE(entries.size(), 1);
                    QCOMPARE(entries[0].copies, qint64(5));
                    QCOMPARE(entries[0].jobSheet.id.value_or(QString()), QStringLiteral("js-1"));
                } else {
                    QCOMPARE(sample.value<JobSheetModel>().id.value_or(QString()), QStringLiteral("js-1"));
                }
                break;
            case 4:
                QCOMPARE(sample.value<VoucherModel>().id.value_or(QString()), QStringLiteral("r-1"));
                // A voucher's title is its amount, with the fraction kept.
                QCOMPARE(c->pickerRows().first().title, QStringLiteral("118.5"));
                break;
            case 0:
            case 5:
                QCOMPARE(sample.value<SaleModel>().invoiceNo.value_or(QString()), QStringLiteral("SA-7"));
                // A sale without a customer: an empty subtitle.
                QCOMPARE(c->pickerRows().first().subtitle, QString());
                QCOMPARE(c->pickerRows().first().date, QStringLiteral("01-12-2026"));
                break;
            // The other kinds are covered by the checks before the switch: count, template, kind,
            // paper and route.
            default:
                break;
        }
    }

    // The purchase list keeps lighter records (no lines, payments or supplier's details): a purchase
    // picked as the sample is asked for whole by its id first and previewed with that. A refusal, or
    // an answer without the purchase, hands nothing over and is told; a second tap while the first
    // waits asks nothing more.
    void purchaseSampleIsWhole_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("lines");  // of the sample handed over; -1: nothing handed over
        QTest::addColumn<QStringList>("toasts");
        const QJsonArray itemLines{QJsonObject{{"_id", "l-1"}, {"qty", 2}, {"unit_price", 84}},
                                   QJsonObject{{"_id", "l-2"}, {"qty", 1}, {"unit_price", 40}}};
        const QJsonObject whole{{"_id", "pu-1"},
                                {"voucherNo", "PU-1"},
                                {"isPurchaseReturn", false},
                                {"isPaid", true},
                                {"itemLines", itemLines},
                                {"supplier", QJsonObject{{"name", "Malabar Traders"}, {"phone", "9876543210"}}}};
        QTest::newRow("whole") << QJsonObject{{"success", true}, {"data", whole}} << 2 << QStringList{};
        // A refusal is told in the server's own words.
        QTest::newRow("refused") << QJsonObject{{"success", false}, {"response", "Purchase is locked"}} << -1
                                 << QStringList{"Purchase is locked"};
        // A success whose data is an empty object counts as not found; without this case a
        // purchase with no fields could reach the designer.
        QTest::newRow("not found") << QJsonObject{{"success", true}, {"data", QJsonObject{}}} << -1
                                   << QStringList{"Purchase not found"};
    }
    void purchaseSampleIsWhole() {
        QFETCH(QJsonObject, answer);
        QFETCH(int, lines);
        // The answer is held until releaseHeld(), which keeps the first request open long enough
        // for the second tap to fall into it.
        server->on(QStringLiteral("/purchase/single"), ScriptedAnswer::heldBack(ScriptedAnswer::json(answer)));
        server->on(QStringLiteral("/purchase/search"), ok(pageOf({})));
        auto* c = openedGallery();
        // Set directly, so no list load is started that could replace the light record assigned
        // below.
        c->selectedType.set(int(TemplateTypes::PurchaseVoucher));
        PurchaseModel light;  // as the list holds it
        light.id = QStringLiteral("pu-1");
        light.voucherNo = QStringLiteral("PU-1");
        c->samplePurchases.assign({light});
        const TemplateModel t = template_model::templateModelFromServerJson(templateJson("tpl", "X", 1, false));
        test::ToastRecorder toasts;
        // Two taps before the answer: one request.
        c->pickSample(t, 0);
        c->pickSample(t, 0);
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        QCOMPARE(server->releaseHeld(), 1);
        // The flag that blocks further taps must fall after a refusal too, or no sample could be
        // picked again.
        QVERIFY(test::waitUntil([&] { return !c->isFetchingSample.value(); }));
        // Counted again after the release, in case the second tap had only been put off until the
        // first was answered.
        QCOMPARE(server->requestsTo(QStringLiteral("/purchase/single")).size(), 1);
        QCOMPARE(server->requestsTo(QStringLiteral("/purchase/single")).first().query.queryItemValue("id"),
                 QStringLiteral("pu-1"));
        QTEST(toasts.messages(), "toasts");
        // What the designer is given: the whole purchase, its lines and supplier's details included.
        toasts.clear();
        // The same answer, now without holding it back, since the arguments are awaited directly
        // here and nobody would release it.
        server->on(QStringLiteral("/purchase/single"), ScriptedAnswer::json(answer));
        const QVariantList args = test::await(c->wholeHandOffArguments(t, 0));
        QTEST(toasts.messages(), "toasts");
        // With a refusal the argument list is empty, and an empty list is what tells the caller to
        // open no designer.
        if (lines < 0) {
            QVERIFY(args.isEmpty());
            return;
        }
        QCOMPARE(args.size(), 5);
        const PurchaseModel given = args.at(2).value<PurchaseModel>();
        QCOMPARE(given.id, std::optional<QString>(QStringLiteral("pu-1")));
        // The light record has no lines, no supplier and no prices, so these values can only come
        // from the purchase fetched by its id.
        QVERIFY(given.itemLines);
        QCOMPARE(given.itemLines->size(), lines);
        QCOMPARE(given.itemLines->first().unitPrice, std::optional<double>(84));
        QVERIFY(given.supplier);
        QCOMPARE(given.supplier->phone, std::optional<QString>(QStringLiteral("9876543210")));
    }

    // Sales and products come from the long-lived lists, at most 20.
    // The picker opened before the kind's samples came (they are asked for when the kind is chosen)
    // shows them when they come, for every kind, as it does for vouchers.
    void pickerShowsSamplesThatComeAfterItOpens_data() {
        QTest::addColumn<int>("kind");
        // Until then it says why it is empty (the sales and products come from their lists as loaded).
        QTest::addColumn<QString>("empty");
        QTest::newRow("Invoice") << int(TemplateTypes::Invoice)
                                 << "No bills to show: open the sales list once to load them";
        QTest::newRow("JobSheet") << int(TemplateTypes::JobSheet) << "No records found";
        QTest::newRow("Barcode") << int(TemplateTypes::Barcode)
                                 << "No products to show: open the product list once to load them";
        QTest::newRow("PurchaseVoucher") << int(TemplateTypes::PurchaseVoucher) << "No records found";
        QTest::newRow("KOT") << int(TemplateTypes::KOT) << "No records found";
    }
    void pickerShowsSamplesThatComeAfterItOpens() {
        QFETCH(int, kind);
        QFETCH(QString, empty);
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Gallery")));
        auto* c = openedGallery();
        c->selectedType.set(kind);
        // All five lists are emptied, whatever the opening load brought, so the picker starts from
        // its empty state for any kind.
        c->sampleSales.assign({});
        c->sampleJobSheets.assign({});
        c->sampleProducts.assign({});
        c->samplePurchases.assign({});
        c->sampleKots.assign({});
        invoice_gallery::openSamplePicker(
            c, template_model::templateModelFromServerJson(templateJson("tpl", "X", 1, false)));
        QWidget* picker = nullptr;
        // QTRY_VERIFY evaluates the assignment again on each try, so the pointer ends up at the
        // picker once it is shown and can be used afterwards.
        QTRY_VERIFY((picker = test::shown(host.host(), QStringLiteral("gallerySamplePicker"))) != nullptr);
        QVERIFY(!test::shown(picker, QStringLiteral("pickerRow")));
        QLabel* note = nullptr;
        QTRY_VERIFY((note = test::shown<QLabel>(picker, QStringLiteral("pickerEmpty"))) != nullptr);
        QCOMPARE(note->text(), empty);
        // One picture of the empty picker is enough; the window's size in the file name keeps
        // pictures of different sizes apart.
        if (TemplateTypes(kind) == TemplateTypes::Invoice)
            QVERIFY(test::grabSettled(host.host())
                        .save(test::screenshotDir() + QStringLiteral("/invoice_gallery_picker_empty_%1x%2.png")
                                                          .arg(host.host()->width())
                                                          .arg(host.host()->height())));
        // Fills the list of the chosen kind only, with the picker already open and nothing telling
        // it to refresh: the rows must follow from the change of the list.
        switch (TemplateTypes(kind)) {
            case TemplateTypes::Invoice: {
                SaleModel sale;
                sale.invoiceNo = QStringLiteral("SA-7");
                c->sampleSales.assign({sale});
                break;
            }
            case TemplateTypes::JobSheet: {
                JobSheetModel jobSheet;
                jobSheet.jobSheetNo = QStringLiteral("JS-1");
                c->sampleJobSheets.assign({jobSheet});
                break;
            }
            case TemplateTypes::Barcode: {
                ProductModel product;
                product.name = QStringLiteral("Tea");
                c->sampleProducts.assign({product});
                break;
            }
            case TemplateTypes::PurchaseVoucher: {
                PurchaseModel purchase;
                purchase.voucherNo = QStringLiteral("PU-1");
                c->samplePurchases.assign({purchase});
                break;
            }
            // KOT is the one kind of the table left for this branch; a new row of another kind
            // needs a case of its own.
            default: {
                KotModel kot;
                kot.kotNo = QStringLiteral("K-1");
                c->sampleKots.assign({kot});
                break;
            }
        }
        QTRY_VERIFY(test::shown(picker, QStringLiteral("pickerRow")));
        // The note has to go once there are rows, not stand beside them.
        QTRY_VERIFY(!test::shown(picker, QStringLiteral("pickerEmpty")));
    }

    void samplesFromLongLivedLists_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("35") << 35;
        QTest::newRow("3") << 3;
    }
    void samplesFromLongLivedLists() {
        QFETCH(int, count);
        // Registered and filled before the gallery opens, as the gallery copies from the list as
        // it stands and does not ask the server for sales.
        auto* sales = Registry::instance().put<SalesController>();
        QList<SaleModel> list;
        for (int i = 0; i < count; ++i) {
            SaleModel s;
            s.invoiceNo = QStringLiteral("SA-%1").arg(i);
            list.append(s);
        }
        sales->sales.assign(list);
        auto* c = openedGallery();
        // The smaller of the count and 20: 35 sales give 20 samples, 3 give 3.
        QVERIFY(test::waitUntil([c, count] { return c->sampleSales.size() == std::min(count, 20); }));
        QCOMPARE(c->pickerRows().first().title, QStringLiteral("SA-0"));
        // The samples are the head of the list in its own order: the last title is SA-19 for 35
        // sales and SA-2 for 3.
        QCOMPARE(c->pickerRows().last().title, QStringLiteral("SA-%1").arg(std::min(count, 20) - 1));
    }
};

KEMORA_TEST_MAIN(TestInvoiceGallery)

}  // namespace tst_invoice_gallery

#include "tst_invoice_gallery.moc"
