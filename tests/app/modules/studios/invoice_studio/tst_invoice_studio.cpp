// The first-generation designer's editor state without a window: opening by the gallery's
// arguments, the node libraries, copy and paste through the session's buffer, the tree edits, the
// settings fields, the save and delete bodies on a loopback server, the test print to loopback
// printers, and the previews: the engine's own pages, whose texts poppler reads in the PDF too.
#include "app/data/api/services/design_studio_service.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/studios/invoice_studio/controllers/design_settings.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/platform/escpos/escpos_generator.h"
#include "app/platform/installation_settings.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/platform/printing/tcp_transport.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/print_fixtures.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>

namespace tst_invoice_studio {

using namespace kemora;
using namespace kemora::printing;
using namespace kemora::design_settings;
namespace engine = kemora::test::engine;
using kemora::test::pdfprobe::Probe;

namespace {

// Sets only the type, the id and the children, so each field a test doesn't name keeps the model's
// default. The list is taken by value and moved in, which lets calls nest to write a whole tree in
// one expression.
TemplateWidgetModel withKids(const char* type, const QString& id, QList<TemplateWidgetModel> kids = {}) {
    TemplateWidgetModel n(id);
    n.type = QString::fromLatin1(type);
    n.children = std::move(kids);
    return n;
}

// One level only, in list order. A node without an id gives an empty string instead of being
// skipped, so the result has as many entries as the list has nodes.
QStringList ids(const QList<TemplateWidgetModel>& list) {
    QStringList out;
    for (const TemplateWidgetModel& n : list) out << n.id.value_or(QString());
    return out;
}

// Walks the node first and then its three child lists. Footer cells and table styles are kept
// apart from children, so a walk over children alone would count 6 of a page table's 14 nodes. It
// appends to out without clearing it, so callers start with an empty list.
void collectIds(const TemplateWidgetModel& n, QStringList& out) {
    out << n.id.value_or(QString());
    for (const TemplateWidgetModel& c : n.children) collectIds(c, out);
    for (const TemplateWidgetModel& c : n.tableFooter) collectIds(c, out);
    for (const TemplateWidgetModel& c : n.tableStyles) collectIds(c, out);
}

// Makes a sorted bag of words, so texts split into different pieces or read in a different order
// still compare equal. Repeats stay in: {"Bill No", "1 No"} gives {"1", "Bill", "No", "No"}, and a
// word missing from one of the two sides still shows.
QStringList wordsOf(const QStringList& texts) {
    QStringList words;
    // Unicode blanks too: a no-break space keeps words together on paper.
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& t : texts) words += t.split(blanks, Qt::SkipEmptyParts);
    // The compatibility form turns a ligature such as "ﬁ" back into "fi". It has to come before
    // the sort, as the folded text can sort to another place than the ligature would.
    for (QString& w : words) w = w.normalized(QString::NormalizationForm_KC);  // pdftotext keeps ligatures
    std::sort(words.begin(), words.end());
    return words;
}

// Decodes the printer bytes back into text lines. Blank lines are dropped and the ends trimmed, so
// paper feeds and alignment padding don't matter to the comparison.
QStringList printedLines(const QByteArray& bytes) {
    QStringList out;
    for (const escpos_test::PrintedLine& l : escpos_test::decode(bytes).lines)
        if (!l.isBlank()) out << l.text().trimmed();
    return out;
}

// Each placeholder also gives its column's id and title, without the dollar sign: "$sNo" makes the
// id and title "sNo". The four columns have the same width of 2, so none gets a larger share than
// another.
TemplateWidgetModel tableOfItems() {
    TemplateWidgetModel table(QStringLiteral("tbl"));
    table.type = QStringLiteral("table");
    for (const char* v : {"$sNo", "$itemName", "$quantity", "$totalAmount"}) {
        TemplateWidgetModel col(QString::fromLatin1(v).mid(1));
        col.type = QStringLiteral("tbHead");
        col.title = QString::fromLatin1(v).mid(1);
        col.value = QString::fromLatin1(v);
        col.width = 2;
        table.children.append(col);
    }
    return table;
}

}  // namespace

// Most tests take the same path: init builds a fresh surrounding, opened() hands the gallery's
// arguments to a new controller, built() waits for its first build, and the test then drives the
// controller and reads its reactive values, the session, the recorded toasts or the requests the
// loopback server got. The server, the session, the printer manager, the time scale and the base
// URL are shared with the code under test, so init sets them before each test or data row and
// cleanup puts them back after it.
class TestInvoiceStudio : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> m_server;
    // Taken from the registry in each init, because cleanup resets the registry. It must not be
    // used between the two.
    UserstateController* m_session = nullptr;
    // Maps a printer's address to the loopback port that stands in for it. A test fills it after
    // init, and an address that isn't listed gets port 9.
    QHash<QString, quint16> m_ports;

    // The arguments stand in a fixed order: edit flag, template, sample document, type, paper.
    // Trailing ones may be left out. The test object is the parent, so a controller lives on past
    // its own test until the whole test object is destroyed.
    InvoiceController* opened(const QVariantList& arguments) {
        auto* c = new InvoiceController(this);
        c->readArguments(arguments);
        return c;
    }
    // Waits for the build that opening or "Preview" started.
    static void built(InvoiceController* c) {
        // A receipt is ready when it has printer bytes, a page template when it has laid-out
        // pages. The PDF bytes may follow later, so tests that read them wait for "%PDF" as well.
        // It returns at once if an earlier build has left a result, so it can't be used to wait
        // for a rebuild. A timeout here only leaves this helper: the test is marked as failed, but
        // the caller runs on.
        QVERIFY(test::waitUntil(
            [c] { return c->isReceipt() ? !c->posBytes.value().isEmpty() : c->previewPages.value() != nullptr; }));
    }

private Q_SLOTS:
    void init() {
        timing::setScale(0);
        // The server comes before the base URL, which is read from it on the next line.
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString());
        m_session = Registry::instance().putPermanent<UserstateController>();
        BusinessModel business;
        business.name = QStringLiteral("Kemora Traders");
        m_session->business.set(business);
        // copyAndPaste starts by checking that nothing is offered for pasting, so the buffer has
        // to be empty at this point.
        m_session->copiedNode.set({});
        m_ports.clear();
        ThermalPrinterManager& manager = ThermalPrinterManager::instance();
        // The manager is a single instance for the whole process. Reset comes first, so the
        // timeout, port lookup and transport set below are applied to a clean state.
        manager.reset();
        // Bounds the wait for a printer that doesn't answer, as in testPrintOfAReceipt.
        manager.setConnectTimeoutMs(400);
        // The lambda looks the port up when it is called, not now, so a test can still assign
        // m_ports after init.
        manager.setNetworkPortResolver([this](const QString& address) { return m_ports.value(address, 9); });
        manager.setTransportFactory([](const PrinterEndpoint& e) -> std::shared_ptr<ThermalTransport> {
            return std::make_shared<TcpTransport>(e.address, e.port);
        });
    }
    void cleanup() {
        // The manager holds a lambda that captured this object, so it is put back after each test
        // and not left with the lookup.
        test::restorePrinterManager();
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
        timing::setScale(1);
    }

    // A new template takes the gallery's type and paper over the studio's defaults, and the values of
    // its type; an existing one is edited as handed over.
    void opening_data() {
        // The whole argument list is one column, so rows can differ in its length as well as in
        // its values.
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("firstValue");  // the placeholder list's first key
        QTest::addColumn<bool>("receipt");
        QTest::newRow("new job sheet on A5")
            << QVariantList{false, QVariant(), QVariant(), "JobSheet", "A5"} << "JobSheet"
            << "A5" << jobsheetValueList().first().value << false;
        QTest::newRow("new kitchen ticket receipt")
            << QVariantList{false, QVariant(), QVariant::fromValue(KotModel{}), "KotPos", "Roll80"} << "KotPos"
            << "Roll80" << kotValueList().first().value << true;
        // The label type has no placeholder list of its own here: the row expects the invoice's
        // list.
        QTest::newRow("new job sheet label")
            << QVariantList{false, QVariant(), QVariant(), "JobSheetLabel", "A4"} << "JobSheetLabel"
            << "A4" << invoiceValueList().first().value << false;
        // With the edit flag alone, both the type and the paper come from the defaults, "Invoice"
        // and "A4".
        QTest::newRow("no type: an invoice") << QVariantList{false} << "Invoice"
                                             << "A4" << invoiceValueList().first().value << false;
        // The template says A5 and the argument says A4. The row expects A5, so an existing
        // template's own paper wins over the gallery's.
        TemplateModel voucher = engine::templ(QStringLiteral("Voucher"), QStringLiteral("A5"));
        QTest::newRow("existing voucher")
            << QVariantList{true, QVariant::fromValue(voucher), QVariant(), "Voucher", "A4"} << "Voucher"
            << "A5" << voucherValueList().first().value << false;
    }
    void opening() {
        QFETCH(QVariantList, arguments);
        QFETCH(QString, type);
        InvoiceController* c = opened(arguments);
        const TemplateModel& t = c->templ.value();
        QCOMPARE(t.type.value_or(QString()), type);
        QTEST(t.pageFormat.value_or(QString()), "format");
        // Checked before use, since the next line dereferences it and a null list would crash the
        // run where a plain failure is wanted.
        QVERIFY(c->valueList);
        QTEST(c->valueList->first().value, "firstValue");
        QTEST(c->isReceipt(), "receipt");
        QCOMPARE(c->isEdit.value(), arguments.value(0).toBool());
        if (!c->isEdit.value()) {
            // Comparing with a filled optional also proves that the field is set, which a
            // comparison through value_or would not. The create rows of saveBody find the same
            // margin of 15 in the body they send.
            QCOMPARE(t.margin, std::optional<double>(15.0));
            QCOMPARE(t.itemLinePerPage, std::optional<qint64>(15));
            QCOMPARE(t.noOfItemPerPage, std::optional<qint64>(65));
            QVERIFY(!t.id && !t.version && !t.title && !t.locations);
        }
        QCOMPARE(c->selectedId.value(), QString());
        // Before a PDF is built the value is eight zero bytes, not an empty array. isEmpty()
        // therefore can't tell whether there is a PDF, and the tests look for the "%PDF" prefix.
        QCOMPARE(c->pdfBytes.value(), QByteArray(8, '\0'));
    }

    // A receipt template builds its printer bytes (and no PDF); the strip is painted from them.
    void kitchenTicketReceiptBytes() {
        TemplateModel t = engine::templ(QStringLiteral("KotPos"), QStringLiteral("Roll80"),
                                        {engine::text(QStringLiteral("KOT "), QStringLiteral("$kotNumber"))});
        KotModel kot;
        kot.kotNo = QStringLiteral("K-42");
        InvoiceController* c = opened({true, QVariant::fromValue(t), QVariant::fromValue(kot), "KotPos", "Roll80"});
        built(c);
        // The value of the placeholder is printed ahead of the fixed text: "K-42" and then "KOT ",
        // whose closing blank is gone at the end of the line. testPrintOfAReceipt expects
        // "77Ticket" for the same reason.
        QCOMPARE(printedLines(c->posBytes.value()), QStringList{"K-42KOT"});
        QCOMPARE(c->pdfBytes.value(), QByteArray(8, '\0'));
    }

    // The copy buffer holds the node as this designer writes it, with the generation; a buffer of the
    // other designer, or one that is no node, offers and adds nothing.
    void copyAndPaste() {
        // The copied branch is col > c1 > g1 and g2, four nodes on three levels. Next to it stand
        // an empty column to paste into and a container that already holds its one child.
        TemplateWidgetModel grand = withKids("text", QStringLiteral("g1"));
        TemplateWidgetModel child =
            withKids("row", QStringLiteral("c1"), {grand, withKids("text", QStringLiteral("g2"))});
        TemplateWidgetModel column = withKids("column", QStringLiteral("col"), {child});
        TemplateWidgetModel target = withKids("column", QStringLiteral("target"));
        TemplateWidgetModel box =
            withKids("container", QStringLiteral("box"), {withKids("text", QStringLiteral("inBox"))});
        TemplateModel t = engine::templ(QStringLiteral("Invoice"), QStringLiteral("A4"), {column, target, box});
        InvoiceController* c = opened({true, QVariant::fromValue(t), QVariant::fromValue(engine::saleWithLines(1))});
        // The opening's own build has to be over first. Otherwise its pages could arrive after the
        // paste and pass for the paste's rebuild below.
        QTRY_VERIFY(c->previewPages.value());
        QVERIFY(!c->isCopied.value());
        QVERIFY(!c->pasteOptionActive(*c->findNode("target")));  // nothing copied yet: "Copy" only

        test::ToastRecorder toasts;
        c->copyNode(QStringLiteral("col"));
        QCOMPARE(m_session->copiedNode.value().generation, 1);
        QCOMPARE(m_session->copiedNode.value().node.value("id").toString(), QStringLiteral("col"));
        QVERIFY(c->isCopied.value());
        QVERIFY(c->pasteOptionActive(*c->findNode("target")));
        QVERIFY(!c->pasteOptionActive(*c->findNode("box")));    // a container that has its child
        QVERIFY(!c->pasteOptionActive(*c->findNode("inBox")));  // a text holds no children
        // This copy of the shared pointer keeps the old pages alive, so the new ones can't be
        // created at the same address, and a different pointer does mean a new build.
        const auto pagesBefore = c->previewPages.value();
        QVERIFY(c->pasteInto(QStringLiteral("target")));
        QTRY_VERIFY(c->previewPages.value() != pagesBefore);  // the pages are laid out again with the paste
        // The same buffer is pasted a second time: a paste doesn't use it up, and each copy must
        // get ids of its own.
        QVERIFY(c->pasteInto(QStringLiteral("target")));
        QCOMPARE(toasts.messages(), (QStringList{"Copied", "Pasted", "Pasted"}));

        // Looked up only after both pastes, as a reference taken earlier could be left dangling
        // when the tree changes.
        const TemplateWidgetModel& pastedTarget = *c->findNode("target");
        QCOMPARE(pastedTarget.children.size(), 2);
        QStringList first, second;
        collectIds(pastedTarget.children[0], first);
        collectIds(pastedTarget.children[1], second);
        QCOMPARE(first.size(), 4);  // column, row, two texts: three levels
        // New ids are eight lowercase hex digits. None of the source ids ("col", "c1", "g1", "g2")
        // has that form, so an id that was carried over fails the match.
        const QRegularExpression eight(QStringLiteral("^[0-9a-f]{8}$"));
        for (const QString& id : first + second) QVERIFY2(eight.match(id).hasMatch(), qPrintable(id));
        // A set drops repeats, so equal sizes mean that no id occurs twice within one copy. The
        // next line checks the two copies against each other.
        QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), first.size());
        for (const QString& id : first) QVERIFY(!second.contains(id));
        QVERIFY(!first.contains(QStringLiteral("col")));
        // The pasted row still has its two texts, so the levels are kept and not flattened: four
        // ids alone would not show that.
        QCOMPARE(pastedTarget.children[0].children[0].children.size(), 2);

        // The second designer's node in the buffer: no Paste, nothing added.
        toasts.clear();
        // A complete node with an id, so the generation of 2 is the only reason left to turn it
        // down.
        m_session->copiedNode.set({QJsonObject{{"id", "v2node"}, {"type", "text"}}, 2});
        InvoiceController* other = opened({true, QVariant::fromValue(t), QVariant()});
        other->onInit();
        QVERIFY(!other->isCopied.value());
        QVERIFY(!other->pasteInto(QStringLiteral("target")));
        m_session->copiedNode.set({QJsonObject{{"type", "text"}}, 1});  // no id: no node
        QVERIFY(!c->pasteInto(QStringLiteral("target")));
        // Still the two children from the pastes above, so neither refused paste added a node.
        QCOMPARE(c->findNode("target")->children.size(), 2);
        // A refused paste also stays silent. The recorder was cleared before the first of them, so
        // a single message would show here.
        QVERIFY(toasts.messages().isEmpty());
    }

    // A drop reports the gap in the list as it stood: 0 → 3 goes last, the last → 0 goes first; a
    // drop on its own place changes nothing. Top level and a row's children alike.
    void reorder_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QStringList>("order");
        // Gaps are counted with the dragged node still in place. Taking "a" out of [a, b, c]
        // leaves [b, c], so gap 3 becomes index 2 and the result is [b, c, a].
        QTest::newRow("top: first to the end") << "" << 0 << 3 << QStringList{"b", "c", "a"};
        QTest::newRow("top: last to the front") << "" << 2 << 0 << QStringList{"c", "a", "b"};
        // Gap 2 lies directly behind "b", which stands at 1. With "b" taken out the gap becomes
        // index 1, and "b" returns to where it was.
        QTest::newRow("top: own place") << "" << 1 << 2 << QStringList{"a", "b", "c"};
        QTest::newRow("row: first to the end") << "a" << 0 << 3 << QStringList{"a2", "a3", "a1"};
        QTest::newRow("row: last to the front") << "a" << 2 << 0 << QStringList{"a3", "a1", "a2"};
    }
    void reorder() {
        QFETCH(QString, parent);
        QFETCH(int, from);
        QFETCH(int, gap);
        TemplateWidgetModel a =
            withKids("row", "a", {withKids("text", "a1"), withKids("text", "a2"), withKids("text", "a3")});
        TemplateModel t = engine::templ("Invoice", "A4", {a, withKids("text", "b"), withKids("text", "c")});
        InvoiceController* c = opened({true, QVariant::fromValue(t), QVariant()});
        // The spy is attached after the opening, so only the announcements of the drag itself are
        // counted.
        QSignalSpy announced(c->templ.notifier(), &RxNotifier::changed);
        c->dragIndexHandler(parent, from, gap);
        // An empty parent id means the template's top level, and any other id means that node's
        // children.
        QTEST(ids(*c->childList(parent)), "order");
        // One drag gives one announcement, even for the drop on its own place, which leaves the
        // order as it was.
        QCOMPARE(announced.size(), 1);
    }

    // A nested node goes with its subtree, wherever it stands; the selection is cleared; the rest stays.
    void nestedDeleteClearsTheSelection() {
        // The tree is col > row, and the row holds box > deep and, beside the box, keep. The node
        // to delete is thus neither at the top level nor a leaf.
        TemplateWidgetModel row = withKids(
            "row", "row", {withKids("container", "box", {withKids("text", "deep")}), withKids("text", "keep")});
        TemplateModel t = engine::templ("Invoice", "A4", {withKids("column", "col", {row}), withKids("text", "top")});
        InvoiceController* c = opened({true, QVariant::fromValue(t), QVariant()});
        // The selected node is a descendant of the one deleted, not that node itself. Comparing
        // the selection with the deleted id would not be enough: selectedId would go on naming a
        // node that is gone.
        c->selectNode(QStringLiteral("deep"));
        QVERIFY(c->selectedNode());
        c->deleteWidget(QStringLiteral("box"));
        QVERIFY(!c->findNode("box") && !c->findNode("deep"));
        QCOMPARE(ids(c->findNode("row")->children), QStringList{"keep"});
        QCOMPARE(ids(c->templ.value().widgetLines), (QStringList{"col", "top"}));
        QCOMPARE(c->selectedId.value(), QString());
        QVERIFY(!c->selectedNode());
    }

    // Selecting shows the properties placeholder for the pulse, then the node's panel.
    void selectionPulse() {
        TemplateModel t = engine::templ("Invoice", "A4", {withKids("text", "t1")});
        InvoiceController* c = opened({true, QVariant::fromValue(t), QVariant()});
        c->selectNode(QStringLiteral("t1"));
        // Read straight after the call, with no event loop in between. Even with the time scale at
        // 0 the pulse must therefore end through the event loop and not inside selectNode.
        QVERIFY(c->isRefreshing.value());
        QTRY_VERIFY(!c->isRefreshing.value());
        QCOMPARE(c->selectedNode()->id, std::optional<QString>("t1"));
    }

    // The libraries' defaults: a page table is 14 nodes of distinct ids; the kind codes of the two
    // families overlap; a tax table marks the template for the HSN summary for good.
    void library() {
        InvoiceController* page = opened({false, QVariant(), QVariant(), "Invoice", "A4"});
        page->addWidget(7);
        // addWidget picks a library tile by its code, and getWidget gives the node made for it.
        // The table is kept as a copy because later picks change what getWidget returns, while its
        // widths are compared with the receipt's further down.
        const TemplateWidgetModel table = page->getWidget();
        QCOMPARE(table.children.size(), 5);
        QCOMPARE(table.tableFooter.size(), 5);
        QCOMPARE(table.tableStyles.size(), 3);
        QStringList all;
        collectIds(table, all);
        QCOMPARE(all.size(), 16 - 2);  // 1 + 5 + 5 + 3
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 14);
        QCOMPARE(table.children[1].value, std::optional<QString>("$itemName"));
        QCOMPARE(table.tableStyles[1].yAlignment, std::optional<QString>("All Row"));

        page->addWidget(16);
        QCOMPARE(page->getWidget().type, std::optional<QString>("rotation"));
        // The rotation node carries its default of 90 in borderRadius, so that field is not only
        // about corners.
        QCOMPARE(page->getWidget().borderRadius, std::optional<double>(90.0));
        InvoiceController* receipt = opened({false, QVariant(), QVariant(), "KotPos", "Roll80"});
        // The same code gives another node in the other family: 16 is "rotation" for a page and
        // "posColumn" for a receipt. A code means something only together with the controller's
        // template type.
        receipt->addWidget(16);
        QCOMPARE(receipt->getWidgetPos().type, std::optional<QString>("posColumn"));
        receipt->addWidget(7);
        const TemplateWidgetModel receiptTable = receipt->getWidgetPos();
        QCOMPARE(receiptTable.children.size(), 4);
        QCOMPARE(receiptTable.children[0].flex, std::optional<qint64>(5));  // receipts share by flex
        QVERIFY(!receiptTable.children[0].width);
        QCOMPARE(receiptTable.tableFooter.size(), 5);
        QCOMPARE(table.children[4].width, std::optional<double>(2.5));  // pages by width
        QVERIFY(!table.children[4].flex);
        QCOMPARE(receipt->topLevelLibrary().size(), 11);
        QCOMPARE(page->topLevelLibrary().size(), 17);
        // A code that no tile has still gives a node with an id, but without a type.
        page->addWidget(99);
        const TemplateWidgetModel bare = page->getWidget();
        QVERIFY(!bare.type && bare.id);

        // "Tax Table": the template asks for its HSN summary; removing the node leaves it so.
        QVERIFY(!page->templ.value().isHsnSummary.value_or(false));
        // Picking and adding are two steps: addWidget chooses the tile, addTopLevelNode appends
        // its node to the template and sets the chosen index back to 0.
        page->addWidget(9);
        page->addTopLevelNode();
        QCOMPARE(page->selectedLibraryIndex.value(), 0);
        QVERIFY(page->templ.value().isHsnSummary.value_or(false));
        const QString taxId = *page->templ.value().widgetLines.last().id;
        page->deleteWidget(taxId);
        // Empty, because the tax table was the only node ever added: the picks before it were
        // looked at but not put into the template.
        QVERIFY(page->templ.value().widgetLines.isEmpty());
        QVERIFY(page->templ.value().isHsnSummary.value_or(false));

        // A receipt row's "Add" makes its child with the receipt defaults, whatever tile was chosen.
        receipt->addWidget(4);
        receipt->addTopLevelNode();
        const QString rowId = *receipt->templ.value().widgetLines.last().id;
        // Tile 0 is the text, and tile 4 above is the row that receives it. The id of the row is
        // read back from the template, since it is made anew for each node.
        receipt->addWidget(0);
        receipt->addChildNode(rowId);
        const TemplateWidgetModel& text = receipt->findNode(rowId)->children.first();
        QCOMPARE(text.type, std::optional<QString>("text"));
        QVERIFY(!text.color);  // the receipt text has no colour; a page text has "0xff000000"
    }

    // Typed text as the dialog's fields take it, key by key: only the leading digits with one point
    // stay, a text that is no number of the field's kind stores nothing, clearing keeps the value.
    void settingsFields_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("start");  // the field's text when typing begins
        QTest::addColumn<QString>("typed");  // keys at its end; a leading "^": before the text, "=": pasted whole
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");  // fieldText afterwards
        // Typed key by key: "1", "12", then "12a", which the filter cuts back to "12". The number
        // is stored as a double and read back with one decimal, "12.0".
        QTest::newRow("margin 12a") << "margin"
                                    << ""
                                    << "12a"
                                    << "12"
                                    << "12.0";
        // Pasted in one piece, so the filter sees both points at once and stops before the second
        // one.
        QTest::newRow("margin 1.2.3 pasted") << "margin"
                                             << ""
                                             << "=1.2.3"
                                             << "1.2"
                                             << "1.2";
        // The field takes whole numbers. "7" is stored at the first key, while "7." and "7.5" are
        // no integers and store nothing, so the field shows "7.5" and the template keeps 7.
        QTest::newRow("hsn 7.5") << "hsnLinePerPage"
                                 << ""
                                 << "7.5"
                                 << "7.5"
                                 << "7";
        // The point may stay in the field, since digits can still follow it. It is no number yet,
        // so the width stays unset and reads as an empty text.
        QTest::newRow("page width lone point") << "pageWidth"
                                               << ""
                                               << "."
                                               << "."
                                               << "";
        // The text becomes "a15.0". No digit leads it, so the filter leaves nothing, and an empty
        // text stores nothing: the margin keeps its 15.0.
        QTest::newRow("letter before the digits") << "margin"
                                                  << "15.0"
                                                  << "^a"
                                                  << ""
                                                  << "15.0";
        // The "\b" stands for clearing the whole field, not for deleting one character.
        QTest::newRow("cleared name") << "title"
                                      << "Classic"
                                      << "\b"
                                      << ""
                                      << "Classic";
        // The empty step between the two names keeps "Classic", and from "M" onward each key
        // stores the name typed so far.
        QTest::newRow("renamed") << "title"
                                 << "Classic"
                                 << "\bModern"
                                 << "Modern"
                                 << "Modern";
    }
    void settingsFields() {
        QFETCH(QString, key);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        TemplateModel t = engine::templ("Invoice", "A4");
        t.title = QStringLiteral("Classic");
        t.margin = 15.0;
        SettingField field;
        // The fields of "Barcode" are used although the template is an invoice: that list is the
        // longer one, 13 fields against 7, and holds each key the rows name.
        for (const SettingField& f : fieldsFor(QStringLiteral("Barcode")))
            if (f.key == key) field = f;
        // If no field matched, the loop would leave a default field behind, and the row would go
        // on to test the wrong thing.
        QCOMPARE(field.key, key);
        QString text = start;
        const bool before = typed.startsWith(QLatin1Char('^'));
        const bool pasted = typed.startsWith(QLatin1Char('='));
        // Splitting at an empty separator gives single characters, with an empty piece at each end
        // that SkipEmptyParts removes. A pasted text stays one piece.
        for (const QString& piece : pasted ? QStringList{typed.mid(1)}
                                           : (before ? typed.mid(1) : typed).split(QString(), Qt::SkipEmptyParts)) {
            const QChar ch = piece.size() == 1 ? piece[0] : QChar();
            if (pasted)
                text += piece;
            else if (ch == QLatin1Char('\b'))
                text.clear();
            else if (before)
                text.prepend(ch);
            else
                text += ch;
            // Filter first, store second, after each piece and not once at the end. The hsn row
            // depends on this: its 7 is stored while "7" is all that has been typed.
            if (field.kind != SettingKind::text) text = filterNumberText(text);
            applyFieldText(t, field, text);
        }
        QTEST(text, "shown");
        // Read back from the template and not from the typed text. The two may differ, as in the
        // row that shows "7.5" and stores "7".
        QTEST(fieldText(t, field), "stored");
    }

    void settingsOffers() {
        QCOMPARE(pageFormatsFor(QStringLiteral("KotPos")), (QStringList{"Roll58", "Roll80"}));
        QCOMPARE(pageFormatsFor(QStringLiteral("Invoice")),
                 (QStringList{"A4", "A5", "A6", "Roll57", "Roll80", "Custom"}));
        for (const char* type : {"Barcode", "JobSheetLabel"}) QCOMPARE(fieldsFor(QString::fromLatin1(type)).size(), 13);
        QCOMPARE(fieldsFor(QStringLiteral("Invoice")).size(), 7);
        TemplateModel t;
        QCOMPARE(fieldText(t, fieldsFor(QStringLiteral("Invoice"))[1]),
                 QStringLiteral("0"));  // an unset margin reads "0"
        // Another unset field reads as an empty text, so the "0" above belongs to the margin and
        // isn't a general rule.
        QCOMPARE(fieldText(t, fieldsFor(QStringLiteral("Invoice"))[2]), QString());
    }

    // The save body: no version, the node list as JSON text of an array, the unset flags false and
    // the locations []; a create closes (without a page, nothing), an update stays.
    void saveBody_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("toast");
        QTest::newRow("update") << true << 200 << "/design-studio/template/update"
                                << "Saved Successfully";
        QTest::newRow("update refused") << true << 400 << "/design-studio/template/update"
                                        << "Saved Failed";
        QTest::newRow("create") << false << 200 << "/design-studio/template/create"
                                << "Created Successfully";
        QTest::newRow("create refused") << false << 400 << "/design-studio/template/create"
                                        << "Created Failed";
    }
    void saveBody() {
        QFETCH(bool, edit);
        QFETCH(int, status);
        QFETCH(QString, path);
        // The fallback answers whatever path is called, so a save sent to the wrong address still
        // gets its answer and is caught by requestsTo(path) below.
        m_server->setFallback(
            test::ScriptedAnswer::json(QJsonObject{{"success", status == 200}, {"response", "No"}}, status));
        TemplateModel t = engine::templ("Invoice", "A4", {engine::text("Hello")});
        // Set on purpose, so that a body without "version" proves it was left out and not merely
        // unset.
        t.version = 1;
        if (!edit) t.id.reset();
        InvoiceController* c = opened({edit, QVariant::fromValue(t), QVariant(), "Invoice", "A4"});
        // Opening alone doesn't count as a change. The question before closing depends on this.
        QVERIFY(!c->hasUnsavedChanges());
        c->addWidget(0);
        c->addTopLevelNode();
        QVERIFY(c->hasUnsavedChanges());
        test::ToastRecorder toasts;
        test::await(c->saveButtonHandler());
        // Saved over an existing template: nothing left to lose; a refusal or a create keeps the question.
        QCOMPARE(c->hasUnsavedChanges(), !(edit && status == 200));
        // Only the last message is compared, so one shown earlier during the save doesn't matter.
        QTEST(toasts.messages().last(), "toast");
        const QList<test::RecordedRequest> sent = m_server->requestsTo(path);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent[0].body).object();
        QVERIFY(!body.contains("version"));
        QVERIFY(body.value("widgetLines").isString());
        // The node list is a JSON text inside the JSON body, so it has to be parsed a second time.
        const QJsonArray nodes = QJsonDocument::fromJson(body.value("widgetLines").toString().toUtf8()).array();
        // An update sends "Hello" and the added text. A create sends the added text alone: with
        // the edit flag false, the template that was handed over isn't taken.
        QCOMPARE(nodes.size(), edit ? 2 : 1);
        QCOMPARE(nodes.last().toObject().value("type").toString(), QStringLiteral("text"));
        QCOMPARE(body.value("isDefault"), QJsonValue(false));
        QCOMPARE(body.value("isPrivate"), QJsonValue(false));
        QCOMPARE(body.value("locations"), QJsonValue(QJsonArray()));
        // A missing id also reads as an empty string here, so the create rows accept a body
        // without the key as well as one with an empty id.
        QCOMPARE(body.value("id").toString(), edit ? QStringLiteral("InvoiceA4") : QString());
        QCOMPARE(body.value("margin").toDouble(), edit ? 0.0 : 15.0);
    }

    // A second save while the first is on its way is refused.
    void oneSaveAtATime() {
        // The answer is held until releaseHeld, which keeps the first save under way for as long
        // as the test needs.
        m_server->on(QStringLiteral("/design-studio/template/update"),
                     test::ScriptedAnswer::heldBack(test::ScriptedAnswer::json(QJsonObject{{"success", true}})));
        InvoiceController* c = opened({true, QVariant::fromValue(engine::templ("Invoice", "A4")), QVariant()});
        // Started but not awaited: awaiting it here would block on the held answer. The task is
        // kept so that it can be finished below.
        auto first = c->saveButtonHandler();
        // The first request must have reached the server before the second save begins, or the
        // test would not show two saves that overlap.
        QTRY_COMPARE(m_server->requestsTo("/design-studio/template/update").size(), 1);
        QVERIFY(c->isSaving.value());
        // This has to finish while the answer is still held, so the second call returns on its own
        // and doesn't wait for the first save.
        test::await(c->saveButtonHandler());
        m_server->releaseHeld();
        test::await(std::move(first));
        // Counted again after the first save is over, so a second request that was only queued
        // behind it would show too.
        QCOMPARE(m_server->requestsTo("/design-studio/template/update").size(), 1);
        QVERIFY(!c->isSaving.value());
    }

    void deleteTemplate_data() {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("deleted") << true << "Delete Successfully";
        QTest::newRow("refused") << false << "Delete Failed";
    }
    void deleteTemplate() {
        QFETCH(bool, accepted);
        m_server->setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", accepted}}, accepted ? 200 : 400));
        InvoiceController* c = opened({true, QVariant::fromValue(engine::templ("KotPos", "Roll80")), QVariant()});
        test::ToastRecorder toasts;
        // The id handed over decides the path, and it is not the id of the open template. The type
        // in the body comes from the open template.
        test::await(c->templateDeleteHandler(QStringLiteral("tpl-9")));
        QTEST(toasts.messages().last(), "toast");
        const QList<test::RecordedRequest> sent = m_server->requestsTo("/design-studio/template/tpl-9");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QByteArray("DELETE"));
        QCOMPARE(QJsonDocument::fromJson(sent[0].body).object().value("type").toString(), QStringLiteral("KotPos"));
        // The template stays in the editor whether the delete succeeded or was refused.
        QCOMPARE(c->templ.value().type, std::optional<QString>("KotPos"));
    }

    // The test print sends what the last build made: a kitchen ticket's bytes to the invoice
    // printer over loopback; an unreachable printer gives its warning.
    void testPrintOfAReceipt() {
        test::LoopbackPrinter counter(QStringLiteral("127.0.0.1"));
        m_ports = {{QStringLiteral("127.0.0.1"), counter.port()}};
        // The two printers have the same kind and role and differ in name and address, so both are
        // meant to get the job and the failure of one must not keep it from the other.
        m_session->printers.assign({test::printer("Counter", "network", "I", 0, "127.0.0.1"),
                                    test::printer("Gone", "network", "I", 0, "127.0.0.3")});
        SettingsModel settings;
        settings.printer.emplace().isPosPrinterActive = true;
        m_session->settingsModel.set(settings);
        TemplateModel t = engine::templ("KotPos", "Roll80", {engine::text("Ticket ", "$kotNumber")});
        KotModel kot;
        kot.kotNo = QStringLiteral("77");
        InvoiceController* c = opened({true, QVariant::fromValue(t), QVariant::fromValue(kot)});
        built(c);
        test::ToastRecorder toasts;
        test::await(c->testPrint());
        // The bytes travel through a socket, so they may still be arriving when testPrint is done.
        // The size is waited for first, and the content is compared after that.
        QVERIFY(test::waitUntil([&] { return counter.received.size() == c->posBytes.value().size(); }));
        QCOMPARE(counter.received, c->posBytes.value());
        QCOMPARE(printedLines(counter.received), QStringList{"77Ticket"});
        // The list is compared as a whole: the printer that worked gives no message, and the one
        // that failed gives exactly one.
        QCOMPARE(toasts.messages(), QStringList{PrintInvoiceControllerV2::notReachableMessage("Gone")});
    }

    // A page template opened without a sample document prints nothing and says so.
    void testPrintWithoutASample() {
        InvoiceController* c =
            opened({true, QVariant::fromValue(engine::templ("Invoice", "A4", {engine::text("Bill")})), QVariant()});
        test::ToastRecorder toasts;
        test::await(c->testPrint());
        QCOMPARE(toasts.messages(), QStringList{"Something is wrong ERR:NINVFND"});
    }

    // The preview is the engine's own pages: 25 lines at 10 a page give 3 pages, "Continued..." on
    // the first two; and what the screen paints is the text poppler reads in the PDF.
    void previewPagesAreWhatPrints() {
        TemplateModel t = engine::templ("Invoice", "A4", {engine::text("Bill"), tableOfItems()});
        // 25 lines split into 10, 10 and 5. The first two pages have lines still to come, so those
        // two carry the "Continued..." mark.
        t.itemLinePerPage = 10;
        InvoiceController* c = opened({true, QVariant::fromValue(t), QVariant::fromValue(engine::saleWithLines(25))});
        built(c);
        // built() is content with the laid-out pages, so the PDF needs a wait of its own before
        // its text can be read.
        QTRY_VERIFY(c->pdfBytes.value().startsWith("%PDF"));
        const std::shared_ptr<pdf::DocumentTree> tree = c->previewPages.value();
        QCOMPARE(tree->pageCount(), 3);
        Probe probe;
        const QStringList pages = engine::pageTexts(probe, c->pdfBytes.value());
        QCOMPARE(pages.size(), 3);
        int continued = 0;
        for (const QString& p : pages) continued += p.contains(QStringLiteral("Continued...")) ? 1 : 0;
        QCOMPARE(continued, 2);
        // Compared as sorted words, because the painted texts are single pieces while the PDF is
        // read back as whole pages.
        QCOMPARE(wordsOf(engine::paintedTexts(*tree)), wordsOf(pages));
    }

    void previewTextsMatchThePdf_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("sample");
        QTest::addColumn<QString>("expected");  // a word the document must show
        SaleModel sale = engine::saleWithLines(3);
        QTest::newRow("invoice") << "Invoice" << QVariant::fromValue(sale) << "Widget";
        // The two prices agree with the tax rate: 10 plus 18 % is 11.8.
        PurchaseModel purchase = test::fromJsonText<PurchaseModel>(R"({"voucherNo":"PV-7","itemLines":[
            {"product":{"name":"Bolt","taxScheme":{"value":18}},"quantity":4,"unit_price_exc_tax":10,"unit_price_inc_tax":11.8}]})");
        QTest::newRow("purchase") << "PurchaseVoucher" << QVariant::fromValue(purchase) << "Bolt";
        VoucherModel voucher =
            test::fromJsonText<VoucherModel>(R"({"voucherNo":"V-31","type":"payment","finalTotal":500,
            "transactionLines":[{"amount":500}]})");
        QTest::newRow("voucher") << "Voucher" << QVariant::fromValue(voucher) << "V-31";
        SaleModel igst = engine::saleWithLines(2);
        igst.gstType = QStringLiteral("IGST");
        QTest::newRow("IGST tax table") << "Invoice" << QVariant::fromValue(igst) << "Integrated";
    }
    void previewTextsMatchThePdf() {
        QFETCH(QString, type);
        QFETCH(QVariant, sample);
        QFETCH(QString, expected);
        // A voucher's number has its own placeholder. "$invoiceNumber" serves the other types
        // here, the purchase included.
        TemplateWidgetModel number =
            engine::text(QStringLiteral("No "), type == "Voucher" ? "$voucherNumber" : "$invoiceNumber");
        QList<TemplateWidgetModel> nodes{number, tableOfItems()};
        // The row's name decides whether the tax table is added, so renaming the row here or in
        // the data function alone would drop the table without notice.
        if (QTest::currentDataTag() == QByteArray("IGST tax table")) {
            TemplateWidgetModel tax(QStringLiteral("tax"));
            tax.type = QStringLiteral("taxTable");
            nodes.append(tax);
        }
        TemplateModel t = engine::templ(type, "A4", nodes);
        InvoiceController* c = opened({true, QVariant::fromValue(t), sample});
        built(c);
        QTRY_VERIFY(c->pdfBytes.value().startsWith("%PDF"));
        Probe probe;
        const QStringList pages = engine::pageTexts(probe, c->pdfBytes.value());
        const QStringList painted = engine::paintedTexts(*c->previewPages.value());
        // Needed beside the comparison below: a text missing from both the screen and the PDF
        // would leave the two equal and pass.
        QVERIFY2(painted.join(' ').contains(expected), qPrintable(painted.join(" | ")));
        const QStringList shown = wordsOf(painted), read = wordsOf(pages);
        // Prints both word lists in full on a failure, where QCOMPARE would name just the first
        // difference.
        QVERIFY2(shown == read, qPrintable(QStringLiteral("screen %1\npdf %2").arg(shown.join(' '), read.join(' '))));
    }

    // Labels: quantities 3 and 4 at 5 a page give 2 pages.
    void labelPages() {
        TemplateWidgetModel name = engine::text(QString(), QStringLiteral("$itemName"));
        TemplateModel t = engine::templ("Barcode", "A4", {name});
        // 3 + 4 = 7 labels at 5 a page fill one page and put 2 on the next. With 5 to a row as
        // well, a full page is a single row.
        t.noOfItemPerPage = 5;
        t.noOfItemPerRow = 5;
        t.width = 38;
        t.height = 25;
        t.horizontalPadding = 5;
        t.verticalPadding = 10;
        BarcodeItemModel a, b;
        a.itemName = QStringLiteral("Tea");
        a.labelCount = 3;
        b.itemName = QStringLiteral("Rice");
        b.labelCount = 4;
        InvoiceController* c =
            opened({true, QVariant::fromValue(t), QVariant::fromValue(QList<BarcodeItemModel>{a, b})});
        built(c);
        QCOMPARE(c->previewPages.value()->pageCount(), 2);
        const QStringList painted = engine::paintedTexts(*c->previewPages.value());
        // count() matches whole entries, so each label has to paint its name as one text of its
        // own.
        QCOMPARE(painted.count(QStringLiteral("Tea")), 3);
        QCOMPARE(painted.count(QStringLiteral("Rice")), 4);
    }

    // A failed build (a sample of the wrong kind) keeps the previous preview.
    void failedBuildKeepsThePreview() {
        TemplateModel t = engine::templ("Invoice", "A4", {engine::text("Bill")});
        InvoiceController* c = opened({true, QVariant::fromValue(t), QVariant::fromValue(engine::saleWithLines(1))});
        built(c);
        // Held as a shared pointer, so the comparison below shows that the very same pages are
        // still there and not just equal ones.
        const auto before = c->previewPages.value();
        const QByteArray pdfBefore = c->pdfBytes.value();
        // The sample is swapped directly, which starts no build by itself, so getData is called
        // and awaited by hand. A kitchen ticket is no document an invoice template can be filled
        // from.
        c->sampleData = QVariant::fromValue(KotModel{});
        test::await(c->getData());
        QCOMPARE(c->previewPages.value(), before);
        QCOMPARE(c->pdfBytes.value(), pdfBefore);
    }

    // Swatches read colours as the engine does, so they match paper.
    void colours_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("opaque black") << "0xFF000000" << 0xFF000000u;
        QTest::newRow("transparent white") << "0x00FFFFFF" << 0x00FFFFFFu;
        // The text is read as one ARGB number. Six digits fill the lower places only, so
        // "0xFF0000" becomes 0x00FF0000: full red, but with alpha 0.
        QTest::newRow("six digits: alpha 0") << "0xFF0000" << 0x00FF0000u;
        QTest::newRow("picker's red") << "0xFFFF0000" << 0xFFFF0000u;
    }
    void colours() {
        QFETCH(QString, text);
        QFETCH(quint32, argb);
        QCOMPARE(InvoiceController::getStringToColor(text).rgba(), argb);
        QVERIFY(!InvoiceController::getStringToColor(QStringLiteral("blue")).isValid());
        QVERIFY(!InvoiceController::getStringToColor(QStringLiteral("FF0000")).isValid());  // the engines want "0x"
        // Written with all eight digits and the alpha in front, so it reads back as opaque. With
        // six digits it would come back with alpha 0.
        QCOMPARE(InvoiceController::colorPickerText(QColor::fromRgb(0, 0, 255)), QStringLiteral("0xFF0000FF"));
    }

    // 500 nodes: the preview's rebuild (the laid-out pages) stays under 300 ms.
    void fiveHundredNodePreview() {
        QList<TemplateWidgetModel> nodes;
        // Each round adds five nodes, a container, its row and three texts, so 100 rounds make the
        // 500.
        for (int i = 0; i < 100; ++i) {
            QList<TemplateWidgetModel> texts;
            for (int j = 0; j < 3; ++j) texts.append(engine::text(QStringLiteral("T%1-%2").arg(i).arg(j)));
            TemplateWidgetModel row = withKids("row", QStringLiteral("r%1").arg(i), texts);
            nodes.append(withKids("container", QStringLiteral("c%1").arg(i), {row}));
            // Set on the entry in the list, since the list holds its own copy of the node.
            nodes.last().fixed = true;
        }
        TemplateModel t = engine::templ("Invoice", "Roll80", nodes);  // 100 × (container, row, 3 texts)
        InvoiceController* c = opened({true, QVariant::fromValue(t), QVariant::fromValue(engine::saleWithLines(1))});
        // The controller's own build is done before the clock starts, so it doesn't run alongside
        // the timed ones.
        built(c);
        templates::first_generation::TemplateResources r = engine::resources();
        // Asks for the laid-out pages only, so the time measured is that of the preview and not of
        // writing a PDF.
        r.laidOutOnly = true;
        // The best of three runs counts, as other load on the machine can only make a run slower.
        // Starting from the largest value lets the first run replace it.
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer clock;
            clock.start();
            const templates::first_generation::DocumentResult pages = test::await(
                templates::first_generation::getTemplate(t, engine::saleWithLines(1), r, QStringLiteral("customer")));
            QVERIFY(pages.tree);
            best = std::min(best, clock.elapsed());
        }
        QCOMPARE(c->previewPages.value()->pageCount(), 1);
        KEMORA_BENCH_ROW("500-node first-generation preview rebuild", best, 300, "ms");
    }
};

KEMORA_TEST_MAIN(TestInvoiceStudio)

}  // namespace tst_invoice_studio

#include "tst_invoice_studio.moc"
