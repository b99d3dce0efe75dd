// The second-generation designer's controller without a window: how it opens from the gallery's
// hand-off, the element library's nodes, the tree edits and the copy buffer, the settings fields,
// the colour reader, and saving and deleting against a real HTTP server.
#include "app/data/pdf_studio.h"
#include "app/modules/studios/design_studio/utils/widget_library.h"
#include "app/modules/studios/kit/helper/settings_fields.h"
#include "app/modules/studios/kit/utils/pdf_config.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/design_studio_open.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace tst_design_studio {

using namespace kemora;
using namespace kemora::design_studio;
using test::ScriptedAnswer;

namespace {

// With withList false the node has no child list at all, which differs from an empty one: a leaf
// such as a text can take no children, while an empty column can.
TemplateWidgetModelV2 node(const QString& type, const QString& id, QList<TemplateWidgetModelV2> children = {},
                           bool withList = true) {
    TemplateWidgetModelV2 n(id);
    n.type = type;
    if (withList) n.children = std::move(children);
    return n;
}

// Walks depth first: the node, its children, its footers, its styles. Duplicates are kept, so
// comparing the length with that of a set reveals a shared id, and a node without an id gives an
// empty string.
QStringList idsOf(const QList<TemplateWidgetModelV2>& list) {
    QStringList out;
    for (const auto& n : list) {
        out << n.id.value_or(QString());
        if (n.children) out << idsOf(*n.children);
        if (n.tableFooter) out << idsOf(*n.tableFooter);
        if (n.tableStyles) out << idsOf(*n.tableStyles);
    }
    return out;
}

// A record as the gallery would hand it over: a column with one text in it. The page format is A4
// whatever the type, so a test can tell the stored format from the one passed when opening.
TemplateModel savedTemplate(const QString& type) {
    TemplateModel t;
    t.id = QStringLiteral("tpl-1");
    t.version = 1;  // saved as 2 whatever it was
    t.type = type;
    t.pageFormat = QStringLiteral("A4");
    t.title = QStringLiteral("Shop bill");
    t.widgetLinesV2 = {node(QStringLiteral("column"), QStringLiteral("col-1"),
                            {node(QStringLiteral("text"), QStringLiteral("t-1"), {}, false)})};
    return t;
}

}  // namespace

// Each test gets its own server, registry and session. The controller is opened with the gallery's
// argument list, and dialogs and menus are replaced through its hooks, so no window is needed.
class TestDesignStudio : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Owned by the registry and set again in init(); after the reset in cleanup() the pointer must
    // not be used.
    UserstateController* session = nullptr;

    static DesignStudioController* open(const QVariantList& arguments) {
        return test::design_studio_open::openStudio(arguments);
    }
    // Waits until the HTTP client has no reply objects left, so no answer is still on its way when
    // the objects it would reach are destroyed. False means that the limit ran out first.
    static bool drain() {
        return test::waitUntil([] { return MyHttpOverrides::client()->findChildren<QNetworkReply*>().isEmpty(); },
                               10000);
    }

private Q_SLOTS:
    // The server must be started before its address can be given to the installation settings, and
    // both come before any controller sends a request.
    void init() {
        // Scale 0 removes the waiting of the app's own delays; cleanup() sets it back to 1.
        timing::setScale(0);
        installation::reset();
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        // A request no test has prepared gets a plain success, so loads that a test does not care
        // about do not fail it.
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}}));
        session = Registry::instance().putPermanent<UserstateController>();
    }
    // The order is needed: pending replies end first, then the controllers go with the registry,
    // and the server last, since either of the former may still depend on it.
    void cleanup() {
        drain();
        Registry::instance().reset();
        installation::reset();
        server.reset();
        timing::setScale(1);
    }

    // ---- opening ---------------------------------------------------------------------------------

    void opening_data() {
        // The arguments are, in order: the edit flag, the saved template, the document to preview,
        // the type and the page format.
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("firstValue");  // the value list's first placeholder
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("receipt");
        const QVariant kot = QVariant::fromValue(order_model::KotModel{});
        const QVariant sale = QVariant::fromValue(test::engine::saleWithLines(1));
        // A new design takes its format from the arguments, here A5.
        QTest::newRow("new KOT on A5") << QVariantList{false, QVariant(), kot, "KOT", "A5"} << "KOT"
                                       << "A5" << kotValueList().first().value << false << false;
        QTest::newRow("job-sheet labels")
            << QVariantList{false, QVariant(), QVariant::fromValue(QList<job_sheet_model::BarcodeJobSheetModel>{}),
                            "JobSheetLabel", "A4"}
            << "JobSheetLabel"
            << "A4" << jobsheetValueList().first().value << false << false;
        // A type that is not known gets the placeholders of an invoice and keeps its own name.
        QTest::newRow("unknown type") << QVariantList{false, QVariant(), sale, "Mystery", "A4"} << "Mystery"
                                      << "A4" << invoiceValueList().first().value << false << false;
        // The arguments say "Roll80" but the record says A4, and the record wins on an edit. That
        // it counts as a receipt follows from the type, not from the format.
        QTest::newRow("saved receipt") << QVariantList{true, QVariant::fromValue(savedTemplate("InvoicePos")), sale,
                                                       "InvoicePos", "Roll80"}
                                       << "InvoicePos"
                                       << "A4" << invoiceValueList().first().value << true << true;
        QTest::newRow("saved kitchen receipt")
            << QVariantList{true, QVariant::fromValue(savedTemplate("KotPos")), kot, "KotPos", "Roll80"} << "KotPos"
            << "A4" << kotValueList().first().value << true << true;
        // The same document as the row before, but only the "KotPos" type is a receipt; both share
        // the list of placeholders.
        QTest::newRow("KOT on paper is no receipt")
            << QVariantList{true, QVariant::fromValue(savedTemplate("KOT")), kot, "KOT", "A4"} << "KOT"
            << "A4" << kotValueList().first().value << true << false;
    }
    void opening() {
        QFETCH(QVariantList, arguments);
        QFETCH(QString, type);
        QFETCH(QString, format);
        QFETCH(QString, firstValue);
        QFETCH(bool, edit);
        QFETCH(bool, receipt);
        // The controller reads its arguments when it opens, so all but the end of loading can be
        // checked at once.
        DesignStudioController* c = open(arguments);
        QCOMPARE(c->design.type.value_or(QString()), type);
        QCOMPARE(c->design.pageFormat.value_or(QString()), format);
        QCOMPARE(c->valueList.first().value, firstValue);
        QCOMPARE(c->isEdit.value(), edit);
        QCOMPARE(c->isReceipt(), receipt);
        if (!edit) {  // a new design starts from the designer's own defaults
            QCOMPARE(c->design.version, std::optional<qint64>(2));
            QCOMPARE(c->design.margin, std::optional<double>(15.0));
            QCOMPARE(c->design.itemLinePerPage, std::optional<qint64>(15));
            QVERIFY(!c->design.id);
        }
        // Loading has to end for every row, also for the type that is not known.
        QTRY_VERIFY(!c->isLoading.value());
    }

    // The gallery's record is not the one edited: it changes only after a save.
    void editsACopy() {
        // The record is wrapped in the argument list, and that wrapped value is read again
        // afterwards to see whether the edit reached it.
        const TemplateModel given = savedTemplate("Invoice");
        const QVariantList arguments{true, QVariant::fromValue(given),
                                     QVariant::fromValue(test::engine::saleWithLines(1)), "Invoice", "A4"};
        DesignStudioController* c = open(arguments);
        // An empty parent id stands for the root of the design.
        c->addNewWidget(QString(), true);
        // Two nodes in the design against one in the record handed over.
        QCOMPARE(c->design.widgetLinesV2.size(), 2);
        QCOMPARE(arguments.at(1).value<TemplateModel>().widgetLinesV2.size(), 1);
        QVERIFY(c->hasUnsavedChanges());
    }

    // ---- save and delete -------------------------------------------------------------------------------

    void save_data() {
        // Path, method and message depend on the edit flag; the refused rows get an answer whose
        // "success" is false.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("toast");
        QTest::newRow("create") << false << true << "/design-studio/template/create" << QByteArray("POST")
                                << "Created Successfully";
        QTest::newRow("create refused") << false << false << "/design-studio/template/create" << QByteArray("POST")
                                        << "Created Failed";
        QTest::newRow("update") << true << true << "/design-studio/template/update" << QByteArray("PATCH")
                                << "Saved Successfully";
        QTest::newRow("update refused") << true << false << "/design-studio/template/update" << QByteArray("PATCH")
                                        << "Saved Failed";
    }
    void save() {
        QFETCH(bool, edit);
        QFETCH(bool, success);
        QFETCH(QString, path);
        QFETCH(QByteArray, method);
        QFETCH(QString, toast);
        server->on(path, ScriptedAnswer::json(QJsonObject{{"success", success}}), method);
        test::ToastRecorder toasts;
        const QVariant sale = QVariant::fromValue(test::engine::saleWithLines(1));
        // Either opening has the same preview document; only the edit has a record with an id.
        DesignStudioController* c =
            edit ? open({true, QVariant::fromValue(savedTemplate("Invoice")), sale, "Invoice", "A4"})
                 : open({false, QVariant(), sale, "Invoice", "A4"});
        // Index 0 of the library is the text, which is what gets added to the root next.
        c->selectedWidgetIndex.set(0);
        c->addNewWidget(QString(), true);
        // The title is written straight into the node, so finding it in the body shows that the
        // current tree was sent and not the one opened.
        c->design.widgetLinesV2.last().title = QStringLiteral("Thank you");
        // Both calls are started without waiting, so the second one meets a save still running;
        // the single request counted below proves that it was turned away.
        fire(c->saveButtonHandler());
        fire(c->saveButtonHandler());  // refused while the first runs
        QTRY_VERIFY(toasts.messages().contains(toast));
        // The flag must fall after a refusal too, or no further save could start.
        QVERIFY(!c->isSaving.value());
        const QList<test::RecordedRequest> sent = server->requestsTo(path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, method);
        const QJsonObject body = sent.first().json().toObject();
        // A new design sends its id as an explicit null and does not leave the key out.
        QCOMPARE(body.value("id"), edit ? QJsonValue(QStringLiteral("tpl-1")) : QJsonValue(QJsonValue::Null));
        // The record had version 1, and the save raises it.
        QCOMPARE(body.value("version").toInt(), 2);
        // Fields that were never set are sent as an empty list or false, not as null.
        QCOMPARE(body.value("locations"), QJsonValue(QJsonArray{}));
        QCOMPARE(body.value("isDefault"), QJsonValue(false));
        QCOMPARE(body.value("isPrivate"), QJsonValue(false));
        QVERIFY(!body.contains("widgetLines"));
        // The nodes travel as a string of JSON inside the JSON body, so they have to be parsed a
        // second time to be read.
        QVERIFY(body.value("widgetLinesV2").isString());
        const QJsonDocument nodes = QJsonDocument::fromJson(body.value("widgetLinesV2").toString().toUtf8());
        QVERIFY(nodes.isArray());
        QCOMPARE(nodes.array().last().toObject().value("title").toString(), QStringLiteral("Thank you"));
        // Only a successful save clears the mark of unsaved changes; after a refusal the work
        // still counts as unsaved.
        QCOMPARE(c->hasUnsavedChanges(), !success);
    }

    void deleteTemplate_data() {
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("toast");
        QTest::newRow("deleted") << true << "Delete Successfully";
        QTest::newRow("refused") << false << "Delete Failed";
    }
    // The id goes into the path and the body holds the type alone. The template is opened without
    // a document to preview, which the delete does not need.
    void deleteTemplate() {
        QFETCH(bool, success);
        QFETCH(QString, toast);
        server->on(QStringLiteral("/design-studio/template/tpl-1"),
                   ScriptedAnswer::json(QJsonObject{{"success", success}}), "DELETE");
        test::ToastRecorder toasts;
        DesignStudioController* c =
            open({true, QVariant::fromValue(savedTemplate("JobSheet")), QVariant(), "JobSheet", "A4"});
        fire(c->templateDeleteHandler(QStringLiteral("tpl-1")));
        QTRY_VERIFY(toasts.messages().contains(toast));
        const auto sent = server->requestsTo(QStringLiteral("/design-studio/template/tpl-1"));
        QCOMPARE(sent.size(), 1);
        // The whole object is compared, so any further key in the body would fail the test.
        QCOMPARE(sent.first().json().toObject(), (QJsonObject{{"type", "JobSheet"}}));
    }

    // ---- library --------------------------------------------------------------------------------------

    void library_data() {
        // The kind is the number of the element in the library. The same number can give another
        // node for another template type: 7 is a table with 5 columns on an invoice, 3 on a
        // voucher and 4 on a receipt.
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("type");  // "" for an id-only node
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("footers");
        QTest::addColumn<int>("styles");
        QTest::addColumn<bool>("hsnSummary");
        QTest::newRow("page table") << "Invoice" << 7 << "table" << 5 << 5 << 3 << false;
        QTest::newRow("voucher table") << "Voucher" << 7 << "table" << 3 << 3 << 3 << false;
        QTest::newRow("receipt table") << "InvoicePos" << 7 << "table" << 4 << 5 << 3 << false;
        // Adding a tax table also turns on the template's HSN summary; the plain tables leave it
        // off. On a receipt it has no styles, on a page two.
        QTest::newRow("page tax table") << "Invoice" << 9 << "taxTable" << 0 << 0 << 2 << true;
        QTest::newRow("receipt tax table") << "KotPos" << 9 << "taxTable" << 0 << 0 << 0 << true;
        QTest::newRow("page text") << "Invoice" << 0 << "text" << 0 << 0 << 0 << false;
        QTest::newRow("receipt flexible text") << "InvoicePos" << 16 << "posColumn" << 0 << 0 << 0 << false;
        // This row and those after it use numbers for which no element is made, both outside the
        // range and, on receipts, within it. They still give a node, one with only an id.
        QTest::newRow("page 21") << "Invoice" << 21 << "" << 0 << 0 << 0 << false;
        QTest::newRow("page -1") << "Invoice" << -1 << "" << 0 << 0 << 0 << false;
        QTest::newRow("receipt 3") << "InvoicePos" << 3 << "" << 0 << 0 << 0 << false;
        QTest::newRow("receipt 15") << "KotPos" << 15 << "" << 0 << 0 << 0 << false;
        QTest::newRow("receipt 19") << "InvoicePos" << 19 << "" << 0 << 0 << 0 << false;
    }
    void library() {
        QFETCH(QString, templateType);
        QFETCH(int, kind);
        QFETCH(QString, type);
        QFETCH(int, columns);
        QFETCH(int, footers);
        QFETCH(int, styles);
        QFETCH(bool, hsnSummary);
        TemplateModel t;
        t.type = templateType;
        // The template is passed along because the call may change it: the HSN flag checked below
        // is set on t itself.
        const TemplateWidgetModelV2 n = isReceiptType(t.type) ? getWidgetPos(kind, t) : getWidget(kind, t);
        QCOMPARE(n.type.value_or(QString()), type);
        // Here an unset list counts as 0, the same as an empty one.
        QCOMPARE(n.children.value_or(QList<TemplateWidgetModelV2>{}).size(), columns);
        QCOMPARE(n.tableFooter.value_or(QList<TemplateWidgetModelV2>{}).size(), footers);
        QCOMPARE(n.tableStyles.value_or(QList<TemplateWidgetModelV2>{}).size(), styles);
        QCOMPARE(t.isHsnSummary.value_or(false), hsnSummary);
        if (type.isEmpty()) {  // only the id is set: every other key is saved as null
            const QJsonObject json = n.toJson();
            // Three keys are excepted: the id, and the two for the value type and value list,
            // which are not held to null. For the others null or an empty list passes, and a
            // failure names the key.
            for (auto it = json.begin(); it != json.end(); ++it)
                if (it.key() != QLatin1String("id") && it.key() != QLatin1String("valueType") &&
                    it.key() != QLatin1String("valuesList"))
                    QVERIFY2(it.value().isNull() || it.value() == QJsonValue(QJsonArray{}), qPrintable(it.key()));
        }
        // Ids: 8 lower-case hex digits, none shared by the node's parts.
        const QStringList ids = idsOf({n});
        // Static, so the pattern is compiled once and not for each data row.
        static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{8}$"));
        for (const QString& id : ids) QVERIFY2(hex.match(id).hasMatch(), qPrintable(id));
        // A set drops duplicates, so equal sizes mean that the node, its columns, footers and
        // styles all have different ids.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
    }

    // Fixes the sizes and some entries of the lists, so that an element added or moved by mistake
    // shows up; the kinds above are numbers, and a shift would change what they mean.
    void libraryLists() {
        QCOMPARE(widgetList().size(), 20);
        QCOMPARE(posWidgetList().size(), 11);
        QCOMPARE(posWidgetListRow().size(), 1);
        QCOMPARE(posWidgetListRow().first().title, QStringLiteral("Flexible Text"));
        // One shared object per list.
        QCOMPARE(&studios_kit::pdf_config::barcodeTypes(), &studios_kit::pdf_config::barcodeTypes());
        QCOMPARE(studios_kit::pdf_config::posQrCodeType().first(), QStringLiteral("QRCorrection H"));
        QCOMPARE(studios_kit::pdf_config::pageFontChoices().first(), QStringLiteral("Default"));
        TemplateModel t;
        QCOMPARE(getWidget(12, t).value, std::optional<QString>(QStringLiteral("Whatsapp")));
        // Two nodes one after the other never share an id.
        QVERIFY(getWidget(0, t).id != getWidget(0, t).id);
    }

    // ---- tree edits -------------------------------------------------------------------------------------

    void deleteRemovesEveryCopy() {
        // "dup" is placed twice, once at the root and once two levels down, to show that the
        // search does not stop at the first hit.
        DesignStudioController* c = open({false, QVariant(), QVariant(), "Invoice", "A4"});
        c->design.widgetLinesV2 = {node(QStringLiteral("text"), QStringLiteral("dup"), {}, false),
                                   node(QStringLiteral("column"), QStringLiteral("col"),
                                        {node(QStringLiteral("row"), QStringLiteral("row"),
                                              {node(QStringLiteral("text"), QStringLiteral("dup"), {}, false),
                                               node(QStringLiteral("text"), QStringLiteral("keep"), {}, false)})}),
                                   node(QStringLiteral("container"), QStringLiteral("box"),
                                        {node(QStringLiteral("column"), QStringLiteral("inner"),
                                              {node(QStringLiteral("text"), QStringLiteral("deep"), {}, false)})})};
        // The selected node is not the one deleted, yet the selection is cleared afterwards: any
        // delete through this method drops it.
        c->selectWidget(QStringLiteral("keep"));
        c->deleteWidget(QStringLiteral("dup"));
        // The ids are listed depth first, so the order also shows that the remaining nodes kept
        // their places.
        QCOMPARE(idsOf(c->design.widgetLinesV2), (QStringList{"col", "row", "keep", "box", "inner", "deep"}));
        QCOMPARE(c->selectedWidgetId.value(), QString());
        c->deleteWidget(QStringLiteral("box"));  // with its whole subtree
        QCOMPARE(idsOf(c->design.widgetLinesV2), (QStringList{"col", "row", "keep"}));
        // An unknown id leaves the tree as it was.
        c->deleteWidget(QStringLiteral("nowhere"));
        QCOMPARE(idsOf(c->design.widgetLinesV2), (QStringList{"col", "row", "keep"}));
    }

    void pasteTwiceGivesFreshIds() {
        DesignStudioController* c = open({false, QVariant(), QVariant(), "Invoice", "A4"});
        // The source has a child, so a paste must renew the ids of the whole subtree and not just
        // of its top node.
        c->design.widgetLinesV2 = {node(QStringLiteral("column"), QStringLiteral("src"),
                                        {node(QStringLiteral("text"), QStringLiteral("srcText"), {}, false)}),
                                   node(QStringLiteral("stack"), QStringLiteral("target"))};
        test::ToastRecorder toasts;
        // The answer the menu will give: 1 copies and 2 pastes. It is captured by reference, so
        // changing it here changes the next menu.
        int menuAnswer = 1;
        bool offered = true;
        c->contextMenu = [&](QPoint, bool offerPaste) -> QCoro::Task<int> {
            offered = offerPaste;
            co_return menuAnswer;
        };
        // The first argument says whether it was the secondary button; only that one opens the
        // menu.
        test::await(c->onPointerDown(true, {}, QStringLiteral("src")));
        QCOMPARE(toasts.messages(), QStringList{"Copied"});
        // The buffer in the session records which designer filled it, and 2 stands for this one.
        QCOMPARE(session->copiedNode.value().generation, 2);
        menuAnswer = 2;
        test::await(c->onPointerDown(true, {}, QStringLiteral("target")));
        test::await(c->onPointerDown(true, {}, QStringLiteral("target")));
        QVERIFY(offered);
        QCOMPARE(toasts.messages(), (QStringList{"Copied", "Pasted", "Pasted"}));
        // Taken after both pastes, because the reference points into the tree, which a paste
        // changes.
        const QList<TemplateWidgetModelV2>& pasted = *c->findNode(QStringLiteral("target"))->children;
        QCOMPARE(pasted.size(), 2);
        const QStringList first = idsOf({pasted.at(0)}), second = idsOf({pasted.at(1)});
        // Each copy has two ids, the column's and the text's. The two sets must not overlap, nor
        // may the first contain the ids it was copied from.
        QCOMPARE(first.size(), 2);
        const QSet<QString> a(first.begin(), first.end()), b(second.begin(), second.end());
        QVERIFY(!a.intersects(b));
        QVERIFY(!a.contains(QStringLiteral("src")) && !a.contains(QStringLiteral("srcText")));
        // Only the ids are new; the kind of the child is carried over.
        QCOMPARE(pasted.at(0).children->first().type, std::optional<QString>(QStringLiteral("text")));
        // A primary press opens nothing.
        menuAnswer = 1;
        // The list is emptied and the menu set back to copying, so a message would appear if the
        // primary press did open the menu.
        toasts.clear();
        test::await(c->onPointerDown(false, {}, QStringLiteral("src")));
        QVERIFY(toasts.messages().isEmpty());
    }

    // The rule in rows: columns and stacks take a paste however full they are, containers and
    // opacity only while empty, texts and tables not at all, and with nothing copied even a column
    // does not.
    void pasteOffered_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("children");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("offered");
        QTest::newRow("text") << "text" << 0 << true << false;
        QTest::newRow("column") << "column" << 2 << true << true;
        QTest::newRow("stack") << "stack" << 0 << true << true;
        QTest::newRow("column, nothing copied") << "column" << 0 << false << false;
        QTest::newRow("empty container") << "container" << 0 << true << true;
        QTest::newRow("full container") << "container" << 1 << true << false;
        QTest::newRow("full opacity") << "opacity" << 1 << true << false;
        QTest::newRow("table") << "table" << 0 << true << false;
    }
    void pasteOffered() {
        QFETCH(QString, type);
        QFETCH(int, children);
        QFETCH(bool, copied);
        QFETCH(bool, offered);
        // The buffer is filled before the designer opens, because the controller has to notice a
        // copy that is already there.
        if (copied) session->copiedNode.set({node(QStringLiteral("text"), QStringLiteral("x"), {}, false).toJson(), 2});
        DesignStudioController* c = open({false, QVariant(), QVariant(), "Invoice", "A4"});
        QCOMPARE(c->isPasteable.value(), copied);  // a copy of an earlier designer counts at once
        QList<TemplateWidgetModelV2> kids;
        for (int i = 0; i < children; ++i)
            kids << node(QStringLiteral("text"), QStringLiteral("k%1").arg(i), {}, false);
        // The node is given an empty list even as a text or a table, so these are refused for
        // their type and not for lack of a list.
        QCOMPARE(c->pasteOptionActive(node(type, QStringLiteral("n"), kids)), offered);
    }

    // A node copied in the first-generation designer never pastes here.
    void firstGenerationBufferOffersNoPaste() {
        // The last value is the generation, here 1. The content looks just like a usable text
        // node, so only that number keeps it out.
        session->copiedNode.set({QJsonObject{{"id", "old"}, {"type", "text"}}, 1});
        DesignStudioController* c = open({false, QVariant(), QVariant(), "Invoice", "A4"});
        c->design.widgetLinesV2 = {node(QStringLiteral("column"), QStringLiteral("col"))};
        QVERIFY(!c->isPasteable.value());
        QVERIFY(!c->pasteOptionActive(c->design.widgetLinesV2.first()));
        // Called directly, past the menu that would not have offered it: the paste itself refuses
        // as well.
        c->pasteWidget(QStringLiteral("col"));
        QVERIFY(c->design.widgetLinesV2.first().children->isEmpty());
    }

    // A gap is a place between rows, counted before the row is taken out. Moving row 0 of three to
    // gap 3 takes a out, which shifts the others down, and a lands at index 2: b, c, a.
    void reorder_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("first onto the last gap") << "" << 0 << 3 << QStringList{"b", "c", "a"};
        QTest::newRow("last onto the first gap") << "" << 2 << 0 << QStringList{"c", "a", "b"};
        // A row dropped where it already is stays put, but the change is still reported once.
        QTest::newRow("onto its own gap") << "" << 1 << 1 << QStringList{"a", "b", "c"};
        QTest::newRow("in a section") << "col" << 0 << 2 << QStringList{"y", "x"};
    }
    void reorder() {
        QFETCH(QString, parent);
        QFETCH(int, from);
        QFETCH(int, gap);
        QFETCH(QStringList, order);
        DesignStudioController* c = open({false, QVariant(), QVariant(), "Invoice", "A4"});
        c->design.widgetLinesV2 = {node(QStringLiteral("text"), QStringLiteral("a"), {}, false),
                                   node(QStringLiteral("text"), QStringLiteral("b"), {}, false),
                                   node(QStringLiteral("text"), QStringLiteral("c"), {}, false),
                                   node(QStringLiteral("column"), QStringLiteral("col"),
                                        {node(QStringLiteral("text"), QStringLiteral("x"), {}, false),
                                         node(QStringLiteral("text"), QStringLiteral("y"), {}, false)})};
        // For the rows at the root the section is removed, so that gap 3 really is the last one.
        if (parent.isEmpty()) c->design.widgetLinesV2.removeLast();
        int notified = 0;
        c->templateTick.subscribe(this, [&] { ++notified; });
        c->dragIndexHandler(parent, from, gap);
        QStringList now;
        // An empty parent gives the root's list, the same convention as in dragIndexHandler().
        for (const auto& n : *c->childList(parent)) now << n.id.value_or(QString());
        QCOMPARE(now, order);
        QCOMPARE(notified, 1);
    }

    // "Add" goes to the end of the root or of the parent's list, and the library choice returns to text.
    void addDialogAppends() {
        // One parent that has a list and one leaf that has none.
        DesignStudioController* c = open({false, QVariant(), QVariant(), "Invoice", "A4"});
        c->design.widgetLinesV2 = {node(QStringLiteral("column"), QStringLiteral("col")),
                                   node(QStringLiteral("text"), QStringLiteral("leaf"), {}, false)};
        bool pressAdd = true;
        // Replaces the dialog and answers whether "Add" was pressed. The flag is read at each
        // call, so it can be changed later in the test.
        c->addDialog = [&](DesignStudioController* c, bool) -> QCoro::Task<bool> { co_return pressAdd; };
        // This only chooses the element, 7 being the table; the node is added when the dialog is
        // answered.
        c->addWidget(7);
        test::await(c->showAddWidgetDialog(QStringLiteral("col")));
        QCOMPARE(c->findNode(QStringLiteral("col"))->children->first().type,
                 std::optional<QString>(QStringLiteral("table")));
        // The choice went back to 0, which is why the next "Add" gives a text without any tile
        // being chosen.
        QCOMPARE(c->selectedWidgetIndex.value(), 0);
        test::await(c->showAddWidgetDialog(QString(), true));
        QCOMPARE(c->design.widgetLinesV2.size(), 3);
        QCOMPARE(c->design.widgetLinesV2.last().type, std::optional<QString>(QStringLiteral("text")));
        test::await(c->showAddWidgetDialog(QStringLiteral("leaf")));  // no list: dropped
        // The leaf must still have no list: the attempt did not create one for it.
        QVERIFY(!c->findNode(QStringLiteral("leaf"))->children);
        // Closed without "Add": a tile tapped stays chosen, nothing is added.
        pressAdd = false;
        c->addWidget(9);
        test::await(c->showAddWidgetDialog(QString(), true));
        QCOMPARE(c->design.widgetLinesV2.size(), 3);
        // The choice is reset only by an actual add, so 9 is still there for the next opening.
        QCOMPARE(c->selectedWidgetIndex.value(), 9);
    }

    void removeAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // The question names the kind of the node, "stack", and not its id. The delete waits for the
    // answer, and "no" leaves the tree alone.
    void removeAsksFirst() {
        QFETCH(bool, yes);
        DesignStudioController* c = open({false, QVariant(), QVariant(), "Invoice", "A4"});
        c->design.widgetLinesV2 = {node(QStringLiteral("stack"), QStringLiteral("st"))};
        QString asked;
        c->confirm = [&](QString message) -> QCoro::Task<bool> {
            asked = message;
            co_return yes;
        };
        test::await(c->confirmRemove(QStringLiteral("st")));
        QCOMPARE(asked, QStringLiteral("Do you really want to delete stack?"));
        QCOMPARE(c->design.widgetLinesV2.size(), yes ? 0 : 1);
    }

    // A table column goes with the selection kept; the pane is rebuilt from scratch.
    void removeTableColumn() {
        DesignStudioController* c = open({false, QVariant(), QVariant(), "Invoice", "A4"});
        // The table is made by the library, so it has the five columns of an invoice, and four are
        // left after the removal.
        c->design.widgetLinesV2 = {getWidget(7, c->design)};
        // The ids are copied out first, since the removal changes the list they are read from.
        const QString table = c->design.widgetLinesV2.first().id.value_or(QString());
        const QString second = c->design.widgetLinesV2.first().children->at(1).id.value_or(QString());
        c->selectWidget(table);
        // Selecting starts a refresh of its own. It has to be over, or the one checked after the
        // removal could still be this one.
        QTRY_VERIFY(!c->isRefreshing.value());
        // The subscriptions come after the selection, so the counters see nothing but the removal.
        int templateNotices = 0, selectedNotices = 0;
        c->templateTick.subscribe(this, [&] { ++templateNotices; });
        c->selectedWidgetId.subscribe(this, [&] { ++selectedNotices; });
        // The list to remove from is passed in, together with the id of the column, so the method
        // need not search the tree.
        c->removeWidgetTableById(*c->findNode(table)->children, second);
        QCOMPARE(c->findNode(table)->children->size(), 4);
        QVERIFY(!c->findNode(second));
        QCOMPARE(c->selectedWidgetId.value(), table);
        QCOMPARE(templateNotices, 1);
        // Reported once although the selected id is the same as before: listeners have to redraw
        // for a column that has gone.
        QCOMPARE(selectedNotices, 1);
        // Goes up at once and falls later. In between the settings pane is away, which is what
        // makes it start from nothing.
        QVERIFY(c->isRefreshing.value());
        QTRY_VERIFY(!c->isRefreshing.value());
        // The tree's colours: the kind's for the selected row, the neutral one for the others.
        QCOMPARE(c->getWidgetTreeItemColor(table, QColor(0xFFC13434)), QColor(0xFFC13434));
        // The id of the removed column is not selected, so it gets the neutral colour whatever
        // colour is passed.
        QCOMPARE(c->getWidgetTreeItemColor(second, QColor(0xFFC13434)), QColor(0xFFEBECF1));
    }

    void titleCallback() {
        DesignStudioController* c =
            open({false, QVariant(), QVariant::fromValue(test::engine::saleWithLines(1)), "Invoice", "A4"});
        c->design.widgetLinesV2 = {node(QStringLiteral("text"), QStringLiteral("t"), {}, false)};
        c->design.widgetLinesV2.first().title = QStringLiteral("Bill");
        c->selectWidget(QStringLiteral("t"));
        // The first preview has to be finished before it is remembered, or its late arrival would
        // look like the redraw tested below.
        QTRY_VERIFY(!c->isLoading.value());
        const auto before = c->previewTree.value();
        int selectedNotices = 0;
        c->selectedWidgetId.subscribe(this, [&] { ++selectedNotices; });
        // No value at all unsets the title, which is different from setting it to an empty text.
        c->titleHandler(std::nullopt);
        QVERIFY(!c->design.widgetLinesV2.first().title);
        QCOMPARE(selectedNotices, 1);
        QTRY_VERIFY(c->previewTree.value() != before);  // the preview is drawn again
    }

    // ---- settings -------------------------------------------------------------------------------------

    void settingFieldsStore_data() {
        // Each row types a text into one field and reads back what the field shows. The template
        // starts with 15 lines, a margin of 15 and a width of 0, so a "15" afterwards means that
        // the typed text was not taken.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // the field's text for the stored value afterwards
        QTest::newRow("integer with letters") << "itemLinePerPage"
                                              << "12a"
                                              << "12";
        // Letters are dropped, so "12a" gave 12, but "7." does not read as a whole number, and the
        // old value stays.
        QTest::newRow("integer with a point") << "itemLinePerPage"
                                              << "7."
                                              << "15";
        QTest::newRow("integer cleared") << "itemLinePerPage"
                                         << ""
                                         << "15";
        // The margin behaves differently from the other numbers: what cannot be read, or is
        // cleared, unsets it, and an unset margin is shown as "0".
        QTest::newRow("margin unreadable") << "margin"
                                           << "."
                                           << "0";
        QTest::newRow("margin cleared") << "margin"
                                        << ""
                                        << "0";
        QTest::newRow("margin decimal") << "margin"
                                        << "7.5x"
                                        << "7.5";
        // A cleared width keeps what it had; the "0.0" here is the starting value and not the
        // result of clearing.
        QTest::newRow("real cleared keeps") << "pageWidth"
                                            << ""
                                            << "0.0";
        QTest::newRow("real") << "pageWidth"
                              << "210"
                              << "210.0";
        // Names are stored as typed, digits and the point at the end included.
        QTest::newRow("name") << "title"
                              << "Shop 7."
                              << "Shop 7.";
    }
    void settingFieldsStore() {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TemplateModel t;
        t.itemLinePerPage = 15;
        t.margin = 15.0;
        t.pageWidth = 0.0;
        // The field is searched by its key in the settings of an invoice, and the check after the
        // loop guards the use of it.
        std::optional<studios_kit::SettingField> field;
        for (const studios_kit::SettingField& f : studios_kit::settingFields(QStringLiteral("Invoice")))
            if (f.key == key) field = f;
        QVERIFY(field);
        studios_kit::applySetting(t, *field, typed);
        QCOMPARE(studios_kit::settingText(t, *field), shown);
        // The shown "0" must come from an unset margin, not from a stored zero; the text alone
        // could not tell the two apart.
        if (key == QLatin1String("margin") && shown == QLatin1String("0")) QVERIFY(!t.margin);
    }

    // The label types get rows for the size, number and padding of labels. "JobSheetLabel" is one
    // of them while "JobSheet" is not.
    void settingRowsByType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("labelRows");
        for (const char* type : {"Invoice", "JobSheet", "PurchaseVoucher", "Voucher", "InvoicePos", "KOT", "KotPos"})
            QTest::newRow(type) << QString::fromLatin1(type) << false;
        QTest::newRow("Barcode") << "Barcode" << true;
        QTest::newRow("JobSheetLabel") << "JobSheetLabel" << true;
    }
    void settingRowsByType() {
        QFETCH(QString, type);
        QFETCH(bool, labelRows);
        QStringList keys;
        for (const studios_kit::SettingField& f : studios_kit::settingFields(type)) keys << f.key;
        // Compared with the flag and not just required, so these keys must also be absent for the
        // types that print no labels.
        for (const char* key :
             {"height", "width", "noOfItemPerPage", "noOfItemPerRow", "horizontalPadding", "verticalPadding"})
            QCOMPARE(keys.contains(QString::fromLatin1(key)), labelRows);
        for (const char* key :
             {"title", "margin", "itemLinePerPage", "hsnLinePerPage", "pageHeight", "pageWidth", "aspectRatio"})
            QVERIFY(keys.contains(QString::fromLatin1(key)));
        // Receipts offer only the two rolls, the narrow one as 58, while the other types list a
        // roll of 57 among the sheet sizes. The order is compared as well.
        const QStringList formats = isReceiptType(type) ? QStringList{"Roll58", "Roll80"}
                                                        : QStringList{"A4", "A5", "A6", "Roll57", "Roll80", "Custom"};
        QCOMPARE(studios_kit::pageFormatChoices(type), formats);
    }

    // ---- colours --------------------------------------------------------------------------------------

    void colours_data() {
        // The text is read as alpha, red, green and blue, two hex digits each, so "0x00FFFFFF" is
        // white and fully transparent. For unreadable texts the number is not compared.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<uint>("argb");
        QTest::newRow("opaque black") << "0xFF000000" << true << 0xFF000000u;
        QTest::newRow("transparent white") << "0x00FFFFFF" << true << 0x00FFFFFFu;
        QTest::newRow("picker's blue") << "0xFF1565C0" << true << 0xFF1565C0u;
        QTest::newRow("lower case") << "0xff004dbe" << true << 0xFF004DBEu;
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("not hex") << "0xZZ" << false << 0u;
    }
    // What the chooser stores: "0xFF" and the six digits in upper case; closed without a pick, as it was.
    void colourChooser_data() {
        // The start column is the colour the dialog must open with, and stored is what the picker
        // hands back.
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("picks");
        QTest::addColumn<uint>("start");
        QTest::addColumn<QString>("stored");
        QTest::newRow("blue picked") << "0xFF000000" << true << 0xFF000000u << "0xFF0000FF";
        // With no colour so far the dialog opens on red.
        QTest::newRow("from nothing: red") << "" << true << 0xFFFF0000u << "0xFF0000FF";
        // Closing returns the former text unchanged, its alpha of 00 included, although a pick
        // would have made it FF.
        QTest::newRow("closed") << "0x00FFFFFF" << false << 0x00FFFFFFu << "0x00FFFFFF";
    }
    void colourChooser() {
        QFETCH(QString, current);
        QFETCH(bool, picks);
        QFETCH(uint, start);
        QFETCH(QString, stored);
        DesignStudioController* c = open({false, QVariant(), QVariant(), "Invoice", "A4"});
        // Starts at 0, which no row expects, so a match shows that the dialog was really asked.
        QRgb started = 0;
        c->colorDialog = [&](QColor from) -> QCoro::Task<std::optional<QColor>> {
            started = from.rgba();
            // The picked blue is half transparent (alpha 128), yet "0xFF0000FF" is expected: the
            // picker keeps the colour and drops its alpha.
            co_return picks ? std::optional<QColor>(QColor(0, 0, 255, 128)) : std::nullopt;
        };
        QCOMPARE(test::await(c->showColorPicker(current)), stored);
        QCOMPARE(started, QRgb(start));
    }

    void colours() {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(uint, argb);
        const std::optional<QColor> c = DesignStudioController::getStringToColor(text);
        // Empty and malformed texts give no colour rather than black, so the caller can choose its
        // own default; the value is read only where there is one.
        QCOMPARE(c.has_value(), readable);
        if (readable) QCOMPARE(c->rgba(), QRgb(argb));
    }
};

KEMORA_TEST_MAIN(TestDesignStudio)

}  // namespace tst_design_studio

#include "tst_design_studio.moc"
