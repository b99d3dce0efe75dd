// The designer's property panels without a window: each kind's labels against the keys they write
// (read back from the node's JSON), starting states, the page rule, row V2 parts, number fields,
// table columns with their footers, the value pickers, the colour pattern; PNGs of every panel kind
// at two sizes; and how long a panel takes to rebuild as the selection moves across 200 nodes.
#include "app/helpers/theme_helper.h"
#include "app/modules/studios/design_studio/helper/panels_v2.h"
#include "app/modules/studios/design_studio/utils/widget_library.h"
#include "app/modules/studios/design_studio/widgets/property_host.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/collapsible_section.h"
#include "app/widgets/ink_style.h"
#include "tests/app/modules/studios/kit/studio_panel_probe.h"
#include "tests/app/templates/v2_fixtures.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/design_studio_open.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace tst_design_studio_panels {

using namespace kemora;
using namespace kemora::design_studio;
using namespace kemora::test::panels;
using Node = TemplateWidgetModelV2;

namespace {

// A node of `kind` as the element library makes it for a template of `templateType`.
Node libraryNode(const QString& templateType, const QString& kind) {
    // Only the type is filled in; it is all the two library functions get to go by besides the
    // index.
    TemplateModel t;
    t.type = templateType;
    // The element library is asked index by index until one answers with the wanted kind, so the
    // tests don't depend on the order of its tiles. The first match wins. An index that yields a
    // node without a type compares as an empty string and is passed over.
    for (int k = 0; k < 30; ++k) {
        // The two template generations have separate libraries, so the same kind can start with
        // other values on a receipt than on a page.
        Node n = receiptType(templateType) ? getWidgetPos(k, t) : getWidget(k, t);
        if (n.type.value_or(QString()) == kind) return n;
    }
    // A kind not found in the first 30 entries still gets a usable node, with a fresh id and its
    // type but no other key set. A misspelt kind therefore doesn't fail here; it shows up later as
    // a panel without the expected control.
    Node n(generateId());
    n.type = kind;
    return n;
}

// A designer over one template holding `nodes`, registered as the panels find it.
DesignStudioController* studioWith(const QString& templateType, QList<Node> nodes) {
    auto* c = test::design_studio_open::openStudio(QVariantList{false, QVariant(), QVariant(), templateType, "A4"});
    // The nodes go straight into the design and nothing is selected here. Tests that depend on the
    // selection call selectWidget themselves. Pointers such as &widgetLinesV2[0] are taken after
    // this move and hold only as long as the list isn't replaced or regrown.
    c->design.widgetLinesV2 = std::move(nodes);
    return c;
}

// Builds the editor the designer would use for this template's generation, with title edits routed
// to the controller's titleHandler. The panel has no parent, so the caller owns it: the tests keep
// it in a unique_ptr or hand it to a scroll area or holder widget.
QWidget* panelOf(DesignStudioController* c, Node* n) {
    TitleChanged onTitle = [c](const std::optional<QString>& t) { c->titleHandler(t); };
    return c->isReceipt() ? receiptElementEditor(c, n, onTitle, nullptr) : pageElementEditor(c, n, onTitle, nullptr);
}

// Finds a box by object name, which is its label, or "style/label" for a control of a style
// section. The result is null when the panel has no such box, so a test that may miss it checks
// before clicking.
QCheckBox* checkBox(QWidget* panel, const QString& name) {
    return panel->findChild<QCheckBox*>(name);
}

// A table with exactly the given columns, in place of those the library would supply. Tests
// further down count on the footer cell of a column "A" being titled "foot A".
Node tableWithColumns(const QStringList& titles, const QString& templateType = QStringLiteral("Invoice")) {
    Node table = libraryNode(templateType, QStringLiteral("table"));
    // Both optionals are set to empty lists, which drops the library's own columns and makes the
    // appends below valid, since dereferencing an unset optional is undefined.
    table.children = QList<Node>{};
    table.tableFooter = QList<Node>{};
    for (const QString& t : titles) {
        // Head and footer cell are appended as a pair, so index i in children and index i in
        // tableFooter belong to the same column. The move and remove tests check that this pairing
        // holds.
        const auto [head, cell] = headAndFooter<Node>(t);
        table.children->append(head);
        table.tableFooter->append(cell);
    }
    return table;
}

// The library's element of `kind` as the panel tests show it: a table with three columns, a text of
// general value, any other kind as the library makes it.
Node sampleOf(const QString& templateType, const QString& kind) {
    Node n = kind == QLatin1String("table") ? tableWithColumns({"S.No", "Item", "Qty"}, templateType)
                                            : libraryNode(templateType, kind);
    // A text without a value type shows neither the value picker nor the custom field (see
    // startingStates), so the type is set to get the fuller panel into the pictures and the typing
    // test.
    if (kind == QLatin1String("text")) n.valueType = QStringLiteral("General");
    return n;
}

// The head titles in list order. A table without a list gives an empty result, and a head without
// a title gives an empty string, so positions still match the columns.
QStringList heads(const Node& table) {
    QStringList out;
    for (const Node& h : table.children.value_or(QList<Node>{})) out << h.title.value_or(QString());
    return out;
}
// The footer counterpart of heads(), with the same treatment of unset lists and titles. Comparing
// the two results shows whether the columns and their cells moved together.
QStringList footers(const Node& table) {
    QStringList out;
    for (const Node& f : table.tableFooter.value_or(QList<Node>{})) out << f.title.value_or(QString());
    return out;
}

// Every group of a panel, by name, and whether it is open.
QMap<QString, bool> groupsOf(QWidget* panel) {
    // The map is ordered by name, not by place in the panel, and two sections of one name would
    // fold into a single entry. Callers therefore sort their expected names before comparing.
    QMap<QString, bool> out;
    for (CollapsibleSection* s : panel->findChildren<CollapsibleSection*>()) out.insert(s->objectName(), s->isOpen());
    return out;
}

// True when at least one pixel lies within 15 steps of the wanted colour in red, green and blue
// alike. A wanted channel of 99, for example, accepts 84 to 114. The margin leaves room for
// smoothed edges; alpha isn't compared.
bool nearColour(const QImage& image, const QColor& want) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - want.red()) < 16 && qAbs(c.green() - want.green()) < 16 &&
                qAbs(c.blue() - want.blue()) < 16)
                return true;
        }
    return false;
}

}  // namespace

// Each slot ending in _data fills the rows for the slot of the same name, and Qt Test runs init
// and cleanup around every row. The class sits in a .cpp file, so its moc output has to be
// included at the end of the file for Q_OBJECT to link.
class TestDesignStudioPanels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The user state is registered anew for every row because cleanup empties the registry. It has
    // to be there before a test opens a designer.
    void init() { Registry::instance().putPermanent<UserstateController>(); }
    // Runs after the test slot has returned, so panels held in local unique_ptrs or scroll areas
    // are already destroyed when the registry lets go of its objects.
    void cleanup() { Registry::instance().reset(); }

    // A tick of each box stores the opposite of what it showed, under the named key of the named node.
    void checkKeys_data() {
        // Without the pick column: these rows name template type, kind, style node, label and key.
        // keyRow(false) in the test must match this choice.
        addKeyColumns(false);
        const QString pos = QStringLiteral("InvoicePos");
        const QString page = QStringLiteral("Invoice");
        // The receipt table footer keeps its text flags under keys whose names say something else:
        // bold in fullWidth, reverse in leftBorder, turn in rightBorder. The rows pin these pairs,
        // since a tidier key would no longer match what stored templates hold.
        QTest::newRow("receipt footer bold") << pos << "table"
                                             << "footerStyle"
                                             << "Text Bold"
                                             << "fullWidth";
        QTest::newRow("receipt footer reverse") << pos << "table"
                                                << "footerStyle"
                                                << "Reverse"
                                                << "leftBorder";
        QTest::newRow("receipt footer turn") << pos << "table"
                                             << "footerStyle"
                                             << "Turn 90"
                                             << "rightBorder";
        QTest::newRow("receipt footer arabic") << pos << "table"
                                               << "footerStyle"
                                               << "Enable Arabic"
                                               << "isArabic";
        // Unlike the footer, the receipt's header and item styles keep reverse and turn under keys
        // that match their labels.
        QTest::newRow("receipt header reverse") << pos << "table"
                                                << "headerStyle"
                                                << "Reverse"
                                                << "posTextReverse";
        QTest::newRow("receipt item turn") << pos << "table"
                                           << "itemStyle"
                                           << "Turn 90"
                                           << "posTextTurn90";
        QTest::newRow("receipt item bold") << pos << "table"
                                           << "itemStyle"
                                           << "Text Bold"
                                           << "isBold";
        QTest::newRow("receipt item separate") << pos << "table"
                                               << "itemStyle"
                                               << "Item Name Separated By Row"
                                               << "tableItemNameIsSeparate";
        // On a receipt table "Show Tax" is stored as topBorder and "Show Table Footer" as
        // fullHeight, both on the table node itself; a page table has showTax and showTableFooter
        // for the same labels.
        QTest::newRow("receipt show tax") << pos << "table"
                                          << ""
                                          << "Show Tax"
                                          << "topBorder";
        QTest::newRow("receipt show footer") << pos << "table"
                                             << ""
                                             << "Show Table Footer"
                                             << "fullHeight";
        QTest::newRow("receipt text underline") << pos << "text"
                                                << ""
                                                << "Under Line"
                                                << "posTextUnderLine";
        QTest::newRow("receipt text suffix") << pos << "text"
                                             << ""
                                             << "Enable Suffix"
                                             << "isTextSuffix";
        // The empty style name means the key is read from the element itself and the control is
        // found by its label alone.
        QTest::newRow("kot row v2 reverse") << "KotPos"
                                            << "rowV2"
                                            << ""
                                            << "Reverse"
                                            << "posTextReverse";
        QTest::newRow("page table tax") << page << "table"
                                        << ""
                                        << "Show Tax"
                                        << "showTax";
        QTest::newRow("page table border") << page << "table"
                                           << ""
                                           << "Show Border"
                                           << "showTableBorder";
        QTest::newRow("page table footer") << page << "table"
                                           << ""
                                           << "Show Table Footer"
                                           << "showTableFooter";
        QTest::newRow("page header bold") << page << "table"
                                          << "headerStyle"
                                          << "Header Bold"
                                          << "tableHeaderIsBold";
        QTest::newRow("page item narration") << page << "table"
                                             << "itemStyle"
                                             << "Show Narration"
                                             << "showNarration";
        QTest::newRow("page footer bold") << page << "table"
                                          << "footerStyle"
                                          << "Footer Bold"
                                          << "tableFooterIsBold";
        // Here leftBorder really is the border. The same key on a receipt footer carries
        // "Reverse", so its meaning depends on the template type.
        QTest::newRow("page footer left side") << page << "table"
                                               << "footerStyle"
                                               << "Left Border"
                                               << "leftBorder";
        QTest::newRow("tax table header bold") << page << "taxTable"
                                               << "headerStyle"
                                               << "Header Bold"
                                               << "tableHeaderIsBold";
        QTest::newRow("tax table item bold") << page << "taxTable"
                                             << "itemStyle"
                                             << "Item Bold"
                                             << "tableItemIsBold";
        QTest::newRow("container full width") << page << "container"
                                              << ""
                                              << "Full Width"
                                              << "fullWidth";
        QTest::newRow("container top side") << page << "container"
                                            << ""
                                            << "Top Border"
                                            << "topBorder";
        QTest::newRow("barcode text") << page << "barcode"
                                      << ""
                                      << "Show Text"
                                      << "showBarcodeValue";
        QTest::newRow("text bold") << page << "text"
                                   << ""
                                   << "Bold"
                                   << "isBold";
        QTest::newRow("price code bold") << page << "priceCode"
                                         << ""
                                         << "Bold"
                                         << "isBold";
        // Both text styles of this element have a box labelled "Font Bold" and both write isBold.
        // Only the style name, in the control's name and in the node read back, tells this row
        // from the next.
        QTest::newRow("gst value bold") << page << "gstPercentageBreakup"
                                        << "valueStyle"
                                        << "Font Bold"
                                        << "isBold";
        QTest::newRow("gst head bold") << page << "gstPercentageBreakup"
                                       << "titleStyle"
                                       << "Font Bold"
                                       << "isBold";
    }
    void checkKeys() {
        // The pick field plays no part in this test; the box has just two states.
        const auto [templateType, kind, target, label, pick, key] = keyRow(false);
        DesignStudioController* c = studioWith(templateType, {libraryNode(templateType, kind)});
        // The controls edit the node in place, so this pointer serves both to build the panel and
        // to read the result after the click.
        Node* n = &c->design.widgetLinesV2[0];
        std::unique_ptr<QWidget> panel(panelOf(c, n));
        // The style name and the label are joined, as in "footerStyle/Text Bold", so that boxes
        // with the same label in different sections stay apart.
        QCheckBox* box = checkBox(panel.get(), controlName(target, label));
        QVERIFY2(box, qPrintable(controlName(target, label)));
        // The starting point is what the box shows, not what is stored. For an unset flag the two
        // can differ: a receipt table without fullHeight shows its footer box ticked, and one
        // click must then store false.
        const bool was = box->isChecked();
        // Taken after the panel was built, so the comparison covers the click alone.
        const QJsonObject before = json(*styleOf(n, target));
        box->click();
        const QJsonObject after = json(*styleOf(n, target));
        // The value must be a real JSON boolean. A key left out, or a flag written as text or
        // number, doesn't compare equal.
        QCOMPARE(after.value(key), QJsonValue(!was));
        for (const QString& k : after.keys())  // nothing else of that node changed
            if (k != key) QVERIFY2(after.value(k) == before.value(k), qPrintable(k));
    }

    // A pick in each drop-down lands under its key, on its node only.
    void dropDownKeys_data() {
        // With the pick column, which comes before the key in every row; dropDownKeys reads the
        // rows with keyRow(true) to match.
        addKeyColumns(true);
        const QString pos = QStringLiteral("InvoicePos");
        const QString page = QStringLiteral("Invoice");
        QTest::newRow("receipt header font") << pos << "table"
                                             << "headerStyle"
                                             << "Font Type"
                                             << "FontB"
                                             << "textFont";
        QTest::newRow("receipt text height") << pos << "text"
                                             << ""
                                             << "Height"
                                             << "Size3"
                                             << "posTextHeight";
        // A receipt QR code borrows the text size keys: its type goes to posTextWidth and its size
        // to posTextHeight. The pick "QRCorrection L" is thus stored as a string in a field named
        // for a width.
        QTest::newRow("receipt qr type") << pos << "qrcode"
                                         << ""
                                         << "Type"
                                         << "QRCorrection L"
                                         << "posTextWidth";
        QTest::newRow("receipt qr size") << pos << "qrcode"
                                         << ""
                                         << "Size"
                                         << "Size4"
                                         << "posTextHeight";
        // The place of a receipt barcode's text is kept in fillColor, which on other elements
        // holds a colour. Code that treats fillColor as a colour has to look at the kind first.
        QTest::newRow("receipt barcode text") << pos << "barcode"
                                              << ""
                                              << "Barcode Text"
                                              << "Above"
                                              << "fillColor";
        QTest::newRow("receipt barcode font") << pos << "barcode"
                                              << ""
                                              << "Font"
                                              << "FontC"
                                              << "textFont";
        // Row and column alignments are stored as the words shown in the list, the same on
        // receipts and pages.
        QTest::newRow("receipt row x") << pos << "row"
                                       << ""
                                       << "X-Axis"
                                       << "SpaceAround"
                                       << "xAlignment";
        QTest::newRow("page row x") << page << "row"
                                    << ""
                                    << "X-Axis"
                                    << "SpaceBetween"
                                    << "xAlignment";
        QTest::newRow("page column y") << page << "column"
                                       << ""
                                       << "Y-Axis"
                                       << "SpaceEvenly"
                                       << "yAlignment";
        QTest::newRow("page text direction") << page << "text"
                                             << ""
                                             << "Text Direction"
                                             << "RTL"
                                             << "textDirection";
        QTest::newRow("page item pattern") << page << "table"
                                           << "itemStyle"
                                           << "Color Pattern"
                                           << "Even Row"
                                           << "tableItemColorMode";
        QTest::newRow("barcode type") << page << "barcode"
                                      << ""
                                      << "Type"
                                      << "DataMatrix"
                                      << "barcodeType";
        // "Custom" is stored like the named positions. The numbers test uses the same setting to
        // reach the stack's "X Axis" field.
        QTest::newRow("stack alignment") << page << "stack"
                                         << ""
                                         << "Alignment"
                                         << "Custom"
                                         << "stackAlignment";
        QTest::newRow("container alignment") << page << "container"
                                             << ""
                                             << "Alignment"
                                             << "Custom"
                                             << "alignment";
        QTest::newRow("gst list y") << page << "gstPercentageBreakup"
                                    << ""
                                    << "Y-Axis"
                                    << "End"
                                    << "yAlignment";
        // The element has alignments of its own and others in its text styles. This row must write
        // to valueStyle, while the one before it writes yAlignment on the element itself.
        QTest::newRow("gst line x") << page << "gstPercentageBreakup"
                                    << "valueStyle"
                                    << "X-Axis"
                                    << "SpaceBetween"
                                    << "xAlignment";
        QTest::newRow("gst head font style") << page << "gstPercentageBreakup"
                                             << "titleStyle"
                                             << "Font Style"
                                             << "Italic"
                                             << "textStyle";
    }
    void dropDownKeys() {
        const auto [templateType, kind, target, label, pick, key] = keyRow(true);
        DesignStudioController* c = studioWith(templateType, {libraryNode(templateType, kind)});
        Node* n = &c->design.widgetLinesV2[0];
        std::unique_ptr<QWidget> panel(panelOf(c, n));
        QComboBox* box = combo(panel.get(), controlName(target, label));
        QVERIFY2(box, qPrintable(controlName(target, label)));
        // Selects the entry the way the shared helper does it, by its text.
        choose(box, pick);
        // A failed check inside a helper only leaves the helper, not this slot. Without this line
        // the test would go on and report a second, misleading failure.
        if (QTest::currentTestFailed()) return;
        // The stored text must equal the shown text. toString() gives an empty string for a
        // number, so a list index written instead of the word would fail here.
        QCOMPARE(json(*styleOf(n, target)).value(key).toString(), pick);
    }

    // What the controls show for keys the node doesn't have. Some absent flags count as on and
    // others as off, and building a panel must not write these fallbacks into the template.
    void startingStates() {
        // A receipt table without its two flags; a receipt text without sizes; a row V2 without borders.
        Node table = libraryNode(QStringLiteral("InvoicePos"), QStringLiteral("table"));
        // Both flags are cleared whatever the library puts there, so the boxes below show their
        // fallbacks.
        table.fullHeight.reset();
        table.topBorder.reset();
        // The text and the row are made by hand with an id and a type only, so that every other
        // key is absent.
        Node text(QStringLiteral("t"));
        text.type = QStringLiteral("text");
        Node row(QStringLiteral("r"));
        row.type = QStringLiteral("rowV2");
        DesignStudioController* c = studioWith(QStringLiteral("InvoicePos"), {table, text, row});
        std::unique_ptr<QWidget> tablePanel(panelOf(c, &c->design.widgetLinesV2[0]));
        // The two unset flags fall opposite ways: the footer counts as shown, the tax as hidden.
        // Treating both alike would change how older receipts look in the panel.
        QVERIFY(checkBox(tablePanel.get(), QStringLiteral("Show Table Footer"))->isChecked());
        QVERIFY(!checkBox(tablePanel.get(), QStringLiteral("Show Tax"))->isChecked());
        std::unique_ptr<QWidget> textPanel(panelOf(c, &c->design.widgetLinesV2[1]));
        // An unset size or font shows the first choice, Size1 or FontA, rather than an empty box.
        QCOMPARE(combo(textPanel.get(), QStringLiteral("Height"))->currentText(), QStringLiteral("Size1"));
        QCOMPARE(combo(textPanel.get(), QStringLiteral("Width"))->currentText(), QStringLiteral("Size1"));
        QCOMPARE(combo(textPanel.get(), QStringLiteral("Font Type"))->currentText(), QStringLiteral("FontA"));
        for (const char* label : {"Under Line", "Reverse", "Turn 90"})
            QVERIFY2(!checkBox(textPanel.get(), QString::fromLatin1(label))->isChecked(), label);
        // Neither a value picker nor a custom field while the value type is unset.
        QVERIFY(!textPanel->findChild<QWidget*>(QStringLiteral("General Value")));
        QVERIFY(!textPanel->findChild<QWidget*>(QStringLiteral("customField")));
        // Read after the panel was built: the Size1 and FontA seen above are display only, and
        // none of the three keys has become a string in the node.
        const QJsonObject saved = json(c->design.widgetLinesV2[1]);
        for (const char* key : {"posTextHeight", "posTextWidth", "textFont"})
            QVERIFY2(!saved.value(QLatin1String(key)).isString(), key);
        // The same three boxes that start empty for a text start ticked for a row V2 whose flags
        // are unset. The two kinds can't share one fallback.
        std::unique_ptr<QWidget> rowPanel(panelOf(c, &c->design.widgetLinesV2[2]));
        for (const char* label : {"Under Line", "Reverse", "Turn 90"})
            QVERIFY2(checkBox(rowPanel.get(), QString::fromLatin1(label))->isChecked(), label);
        // The ticks come from the fallback alone; no boolean has been stored by showing them.
        QVERIFY(!json(c->design.widgetLinesV2[2]).value(QStringLiteral("posTextReverse")).isBool());
        // An unknown kind, and no node at all, give an empty pane.
        Node odd(QStringLiteral("odd"));
        odd.type = QStringLiteral("mystery");
        // The node is a local that isn't part of the design, and the title callback is empty. An
        // unknown kind must still return a widget, just one without children, as the caller uses
        // it without a null check.
        std::unique_ptr<QWidget> none(receiptElementEditor(c, &odd, {}, nullptr));
        QVERIFY(none->findChildren<QWidget*>().isEmpty());
        // A null node is allowed input for the page editor and also yields an empty widget rather
        // than a null pointer.
        std::unique_ptr<QWidget> nothing(pageElementEditor(c, nullptr, {}, nullptr));
        QVERIFY(nothing->findChildren<QWidget*>().isEmpty());
    }

    // A panel's groups start closed; one opened stays open while its element is rebuilt, and the
    // groups of an element selected afterwards start closed again.
    void groupsStartClosed_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("groups");
        // The names are compared as exact object names, so the trailing space in "Item style " and
        // "Value style " belongs to them. The last name is the group that gets opened below, the
        // first the one that must stay closed.
        const QStringList table{"Heading", "Table Style", "Header Style", "Item style ", "Footer Style", "Footer"};
        QTest::newRow("page table") << "Invoice"
                                    << "table" << table;
        QTest::newRow("receipt table") << "InvoicePos"
                                       << "table" << table;
        QTest::newRow("tax table") << "Invoice"
                                   << "taxTable" << QStringList{"Header Style", "Value style "};
        QTest::newRow("gst breakup") << "Invoice"
                                     << "gstPercentageBreakup" << QStringList{"Head Text Style", "Value Text Style"};
    }
    void groupsStartClosed() {
        QFETCH(QString, templateType);
        QFETCH(QString, kind);
        QFETCH(QStringList, groups);
        // A second element of another kind, there only to be shown in between and so end the first
        // element's turn.
        Node other = libraryNode(templateType, QStringLiteral("text"));
        DesignStudioController* c = studioWith(templateType, {libraryNode(templateType, kind), other});
        Node* n = &c->design.widgetLinesV2[0];
        std::unique_ptr<QWidget> panel(panelOf(c, n));
        const QMap<QString, bool> shown = groupsOf(panel.get());
        QStringList names = shown.keys();
        // A copy is sorted, because the test still needs the first and last name of the original
        // order afterwards.
        QStringList expected = groups;
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) QVERIFY2(!it.value(), qPrintable(it.key()));
        // Opened, kept over a rebuild of the same element (a tick inside it rebuilds the panel).
        auto* last = panel->findChild<CollapsibleSection*>(groups.last());
        // The panel is never put on screen here, so isVisible() would be false for everything.
        // isVisibleTo(panel) tells whether the body would show if the panel did.
        QVERIFY(!last->bodyWidget()->isVisibleTo(panel.get()));
        // A click on the header toggles the section, as a user would do it. This also lets the
        // panel code note that the group is open.
        last->header()->click();
        QVERIFY(last->isOpen());
        // The new panel is built before reset() deletes the old one, and both belong to the same
        // element. The open state therefore can't live in the section widgets; it has to survive
        // outside them.
        panel.reset(panelOf(c, n));
        QVERIFY(panel->findChild<CollapsibleSection*>(groups.last())->isOpen());
        // Opening one group must not open its neighbours. With a single group the first and last
        // would be the same section, so the check is waived for that case.
        QVERIFY(!panel->findChild<CollapsibleSection*>(groups.first())->isOpen() || groups.size() == 1);
        // Another element, then this one again: closed.
        panel.reset(panelOf(c, &c->design.widgetLinesV2[1]));
        // The panel of the text was built last, which ends the remembered state. Coming back to
        // the first element must give closed groups, not the one opened earlier.
        panel.reset(panelOf(c, n));
        QVERIFY(!panel->findChild<CollapsibleSection*>(groups.last())->isOpen());
    }

    // The GST breakup's two blocks: their headings in 16-point medium type, a divider under the
    // first, one above and under the second and one before the style sections.
    void gstBreakupHeadings() {
        DesignStudioController* c =
            studioWith(QStringLiteral("Invoice"),
                       {libraryNode(QStringLiteral("Invoice"), QStringLiteral("gstPercentageBreakup"))});
        std::unique_ptr<QWidget> panel(panelOf(c, &c->design.widgetLinesV2[0]));
        QStringList headings;
        // The headings are gathered in the order the search returns them and compared as a list
        // afterwards, so text, number and order are checked together.
        for (QLabel* l : panel->findChildren<QLabel*>(QStringLiteral("gstHeading"))) {
            headings << l->text();
            // The application's 16-point medium type (its sizes are the design's logical sizes).
            QCOMPARE(l->font().pointSizeF(), appFont(16, 500).pointSizeF());
            QCOMPARE(l->font().weight(), QFont::Medium);
        }
        QCOMPARE(headings, QStringList({"List Alignment", "Line Item Alignment"}));
        // Counted by object name at whatever depth they sit, so a divider added or dropped without
        // its name changing shows up here.
        QCOMPARE(panel->findChildren<QFrame*>(QStringLiteral("gstDivider")).size(), 4);
        QVERIFY(panel->findChild<QWidget*>(QStringLiteral("gstStylesDivider")));
    }

    // A page head is dragged by the grip on its card (press, move, release); its footer cell moves
    // with it. A drag begun elsewhere on the card moves nothing.
    void headDrag_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("overCard");  // the card whose lower (1) or upper (-1) edge the pointer ends at
        QTest::addColumn<int>("edge");
        QTest::addColumn<bool>("onHandle");
        QTest::addColumn<QStringList>("heads");
        // Dropping at the lower edge of the last card means the gap behind it. With A taken out
        // the rest is B, C, and A goes to the end: B, C, A.
        QTest::newRow("first below the last") << 0 << 2 << 1 << true << QStringList{"B", "C", "A"};
        QTest::newRow("last above the first") << 2 << 0 << -1 << true << QStringList{"C", "A", "B"};
        // The upper edge of a card's own place is the gap it already fills, so the order must stay
        // A, B, C although a full drag took place.
        QTest::newRow("onto its own place") << 1 << 1 << -1 << true << QStringList{"A", "B", "C"};
        QTest::newRow("begun outside the grip") << 0 << 2 << 1 << false << QStringList{"A", "B", "C"};
    }
    // The drag needs real geometry, so the panel sits in a shown window and the mouse events are
    // sent in steps. The heads parameter hides the function of the same name, which is why the
    // calls below are qualified.
    void headDrag() {
        QFETCH(int, from);
        QFETCH(int, overCard);
        QFETCH(int, edge);
        QFETCH(bool, onHandle);
        QFETCH(QStringList, heads);
        DesignStudioController* c = studioWith(QStringLiteral("Invoice"), {tableWithColumns({"A", "B", "C"})});
        Node* n = &c->design.widgetLinesV2[0];
        QScrollArea area;
        area.setWidgetResizable(true);
        // Close to the pane the designer gives at a window width of 1366, where three tenths come
        // to 409 pixels.
        area.resize(410, 768);
        // The scroll area takes ownership of the panel, so nothing here deletes it.
        area.setWidget(panelOf(c, n));
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QWidget* panel = area.widget();
        // The group starts closed, and cards in a closed group have no usable positions. It has to
        // be opened before any coordinate is read.
        QTest::mouseClick(panel->findChild<CollapsibleSection*>(QStringLiteral("Heading"))->header(), Qt::LeftButton);
        QWidget* cards = panel->findChild<QWidget*>(QStringLiteral("headCards"));
        QWidget* source = cards->findChild<QWidget*>(QStringLiteral("head%1").arg(from));
        QWidget* target = cards->findChild<QWidget*>(QStringLiteral("head%1").arg(overCard));
        QVERIFY(source && target);
        QWidget* grip = onHandle ? source->findChild<QWidget*>(QStringLiteral("dragHandle")) : source;
        QVERIFY(grip && grip->isVisible());
        // For the row outside the grip the press lands near the card's corner, on the card itself.
        const QPoint start = onHandle ? grip->rect().center() : QPoint(10, 10);
        // geometry() is in the coordinates of the card's parent, and the next line reads it as
        // coordinates of the cards container. The cards must stay direct children of that
        // container for this to hold.
        const QRect to = target->geometry();
        // The pointer ends two pixels inside the chosen edge, which puts it clearly in the upper
        // or lower half of the card. The point is mapped to the grip because the mouse functions
        // take positions relative to the widget they act on, even when these lie outside it.
        const QPoint end = grip->mapFrom(cards, QPoint(to.center().x(), edge > 0 ? to.bottom() - 2 : to.top() + 2));
        QTest::mousePress(grip, Qt::LeftButton, {}, start);
        // The halfway step lets the drag get under way before the pointer reaches its goal, as a
        // real movement would.
        QTest::mouseMove(grip, (start + end) / 2);
        QTest::mouseMove(grip, end);
        // The marker is looked for while the button is still down, since it belongs to the running
        // drag.
        if (onHandle) QVERIFY(cards->findChild<QWidget*>(QStringLiteral("dropMarker"))->isVisible());
        QTest::mouseRelease(grip, Qt::LeftButton, {}, end);
        QStringList feet;
        for (const QString& h : heads) feet << QStringLiteral("foot ") + h;
        // The move may be carried out after the release through the event loop, so the order is
        // polled.
        QTRY_COMPARE(::tst_design_studio_panels::heads(c->design.widgetLinesV2[0]), heads);
        // For rows whose order shouldn't change, the poll above passes at once and proves little.
        // Letting the queued events run and comparing again catches a move that arrives late, or a
        // second one.
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(::tst_design_studio_panels::heads(c->design.widgetLinesV2[0]), heads);
        QCOMPARE(footers(c->design.widgetLinesV2[0]), feet);
    }

    // A stored receipt's "tablerow" group: a "Table Heading" section with the editors of its
    // columns, and "Add New Heading", which asks "Add new heading" and appends a text node.
    void tableRowGroup_data() {
        QTest::addColumn<bool>("added");
        QTest::newRow("added") << true;
        QTest::newRow("dismissed") << false;
    }
    void tableRowGroup() {
        QFETCH(bool, added);
        const QString pos = QStringLiteral("InvoicePos");
        Node table = tableWithColumns({"A", "B"}, pos);
        Node group(QStringLiteral("grp"));
        group.type = QStringLiteral("tablerow");
        group.children = QList<Node>{};
        // The ids X and Y are the titles, so the two nodes are easy to tell apart. The group's own
        // id, "grp", is what the test later looks up.
        for (const char* t : {"X", "Y"}) {
            Node h(QString::fromLatin1(t));
            h.type = QStringLiteral("tbHead");
            h.title = QString::fromLatin1(t);
            group.children->append(h);
        }
        // The table's own list becomes A, group, B. The section is named after that index, hence
        // "group1" below, and A keeps "head0".
        table.children->insert(1, group);
        DesignStudioController* c = studioWith(pos, {table});
        // Adding a heading must leave the selection where it is, so the table is selected first
        // and its index compared at the end.
        c->selectWidget(c->design.widgetLinesV2[0].id.value_or(QString()));
        QString asked;
        // Answers in place of the dialog and records the caption it was asked with. The caption is
        // taken by value so that the coroutine frame owns it, and the lambda, with its captures,
        // stays alive in headDialog.
        c->headDialog = [&asked, added](QString caption) -> QCoro::Task<std::optional<QString>> {
            asked = caption;
            co_return added ? std::optional<QString>(QStringLiteral("Z")) : std::nullopt;
        };
        std::unique_ptr<QWidget> panel(panelOf(c, &c->design.widgetLinesV2[0]));
        auto* section = panel->findChild<CollapsibleSection*>(QStringLiteral("group1"));
        QVERIFY(section);
        QCOMPARE(section->title(), QStringLiteral("Table Heading"));
        QVERIFY(panel->findChild<QWidget*>(QStringLiteral("head0")));  // "A" beside the group
        // The search starts in the section's body because numbering starts again inside a group:
        // "head1" here is Y, the second heading of the group. The field's name ends in a space.
        QLineEdit* y =
            field(section->bodyWidget()->findChild<QWidget*>(QStringLiteral("head1")), QStringLiteral("Title "));
        QVERIFY(y);
        QCOMPARE(y->text(), QStringLiteral("Y"));
        paste(y, QStringLiteral("Y2"));
        // Looked up by id through the nested lists, which shows that the edit reached the node in
        // the design and not a copy held by the panel.
        Node* g = c->findNode(QStringLiteral("grp"));
        QCOMPARE(g->children->at(1).title, std::optional<QString>(QStringLiteral("Y2")));
        QVERIFY(
            section->findChild<QWidget*>(QStringLiteral("head1"))->findChild<QWidget*>(QStringLiteral("Text Align")));
        section->findChild<QPushButton*>(QStringLiteral("addGroupHeading"))->click();
        QTRY_COMPARE(asked, QStringLiteral("Add new heading"));
        // In the dismissed row nothing is expected to change, so the test has to let the rest of
        // the handler run before it can say that nothing did.
        QVERIFY(test::queuedEventsHandled());
        // Found again rather than reused, so the check reads the design as it is after the handler
        // ran, even if the lists were rebuilt.
        g = c->findNode(QStringLiteral("grp"));
        // The group began with X and Y: confirming "Z" makes three, dismissing leaves two.
        QCOMPARE(int(g->children->size()), added ? 3 : 2);
        if (added) {
            // A heading added inside a group is a plain text node, whereas a column added to the
            // table itself is a tbHead (see addColumn).
            QCOMPARE(g->children->last().type, std::optional<QString>(QStringLiteral("text")));
            QCOMPARE(g->children->last().title, std::optional<QString>(QStringLiteral("Z")));
        }
        QCOMPARE(c->selectedWidgetIndex.value(), 0);
        QCOMPARE(heads(c->design.widgetLinesV2[0]).size(), 3);  // the table's own list untouched
    }

    // The smaller points: the value-type hint, two decimals on receipt pictures, the opacity
    // panel's close colour, the tax table's order and the page table's style orders.
    void valueTypeHint_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<QString>("kind");
        QTest::newRow("page text") << "Invoice"
                                   << "text";
        QTest::newRow("receipt text") << "InvoicePos"
                                      << "text";
        QTest::newRow("page image") << "Invoice"
                                    << "image";
    }
    void valueTypeHint() {
        QFETCH(QString, templateType);
        QFETCH(QString, kind);
        Node n = libraryNode(templateType, kind);
        // Cleared so that the list has nothing to select, whatever value type the library starts
        // with.
        n.valueType.reset();
        DesignStudioController* c = studioWith(templateType, {n});
        std::unique_ptr<QWidget> panel(panelOf(c, &c->design.widgetLinesV2[0]));
        QComboBox* box = combo(panel.get(), QStringLiteral("Value Type"));
        QVERIFY(box);
        // A combo box shows its placeholder only while no entry is current, so the index must be
        // -1 and not 0. Falling back to the first entry would claim a value type the node doesn't
        // have.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->placeholderText(), QStringLiteral("Select Value Type"));
    }

    // Stored and unset sizes are written differently: 50 appears as "50.00", while a width that
    // isn't set appears as "0.0". Only the first goes through the two-decimal format.
    void receiptImageDecimals() {
        Node image = libraryNode(QStringLiteral("InvoicePos"), QStringLiteral("image"));
        image.height = 50;
        image.width.reset();
        DesignStudioController* c = studioWith(QStringLiteral("InvoicePos"), {image});
        std::unique_ptr<QWidget> panel(panelOf(c, &c->design.widgetLinesV2[0]));
        QCOMPARE(field(panel.get(), QStringLiteral("Height"))->text(), QStringLiteral("50.00"));
        QCOMPARE(field(panel.get(), QStringLiteral("Width"))->text(), QStringLiteral("0.0"));
    }

    void opacityCloseColour() {
        // Must be in place before the button is painted, because the colours are compared as this
        // style draws them.
        installInkStyle();
        DesignStudioController* c =
            studioWith(QStringLiteral("Invoice"), {libraryNode(QStringLiteral("Invoice"), QStringLiteral("opacity"))});
        QWidget holder;
        auto* panel = panelOf(c, &c->design.widgetLinesV2[0]);
        // Done before the holder is shown: children present at that time are shown along with it,
        // while one added later would need its own show(). The holder also becomes the panel's
        // owner.
        panel->setParent(&holder);
        holder.resize(400, 300);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        // The button alone is grabbed, so a red elsewhere in the panel can't satisfy the check.
        const QImage close = panel->findChild<QPushButton*>(QStringLiteral("removeElement"))->grab().toImage();
        // Drawn in the program's style, the red as the ink rule makes it read as text.
        QVERIFY(nearColour(close, readableInk(QColor::fromRgba(0xFFEB6363), kReadableText)));
        // The other red is passed through the same ink rule, so the two are compared as they would
        // be drawn. Finding it would mean that the button had taken the wrong one of the two.
        QVERIFY(!nearColour(close, readableInk(QColor::fromRgba(0xFFE53935), kReadableText)));
    }

    void styleOrder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("order");
        // Turns labels into control names. "Font Size" becomes "headerStyle/Font Size", but a
        // caption such as "Header Title Padding" stays as it is, since it ends in "Padding".
        // "Padding Left" ends in "Left" and so gets the prefix like the other fields.
        const auto styled = [](const QString& t, const QStringList& labels) {
            QStringList out;
            for (const QString& l : labels)
                out << (l.endsWith(QLatin1String("Padding")) ? l : t + QLatin1Char('/') + l);
            return out;
        };
        const QStringList pads{"Padding Left", "Padding Right", "Padding Top", "Padding Bottom"};
        const QStringList sides{"Left Border", "Right Border", "Top Border", "Bottom Border"};
        QTest::newRow("tax table header")
            << "taxTable"
            << "Header Style"
            << styled("headerStyle", QStringList{"Background Color", "Border Color", "Header Color", "Border Width",
                                                 "Font Size", "Header Title Padding"} +
                                         pads + QStringList{"Header Bold"} + sides);
        // The value section differs from the header section by its "Color Pattern" row, which
        // comes between the font size and the padding caption.
        QTest::newRow("tax table value") << "taxTable"
                                         << "Value style "
                                         << styled("itemStyle", QStringList{"Background Color", "Border Color",
                                                                            "Value Color", "Border Width", "Font Size",
                                                                            "Color Pattern", "Value Text Padding"} +
                                                                    pads + QStringList{"Item Bold"} + sides);
        QTest::newRow("page table header")
            << "table"
            << "Header Style"
            << styled("headerStyle", QStringList{"Background Color", "Border Color", "Header Color", "Border Width",
                                                 "Font Size", "Header Title Padding"} +
                                         pads + QStringList{"Header Bold", "Enable Arabic"} + sides);
        // In the footer "Enable Arabic" comes before the bold box, in the header after it. The
        // rows fix both orders, so one shared routine for the two sections would need to allow for
        // this.
        QTest::newRow("page table footer")
            << "table"
            << "Footer Style"
            << styled("footerStyle", QStringList{"Background Color", "Border Color", "Footer Color", "Border Width",
                                                 "Font Size", "Footer Text Padding"} +
                                         pads + QStringList{"Enable Arabic", "Footer Bold"} + sides);
    }
    void styleOrder() {
        QFETCH(QString, kind);
        QFETCH(QString, group);
        QFETCH(QStringList, order);
        DesignStudioController* c =
            studioWith(QStringLiteral("Invoice"), {libraryNode(QStringLiteral("Invoice"), kind)});
        std::unique_ptr<QWidget> panel(panelOf(c, &c->design.widgetLinesV2[0]));
        auto* section = panel->findChild<CollapsibleSection*>(group);
        QVERIFY(section);
        // The names come from the section's layout, so neither opening the section nor showing the
        // panel is needed.
        QCOMPARE(layoutOrder(section->body()), order);
    }

    // Row V2: the title goes through the title handler; many parts wrap onto further lines.
    void rowV2TitleAndChips() {
        Node row(QStringLiteral("r"));
        row.type = QStringLiteral("rowV2");
        // Eight long parts can't fit on one line of a 410 pixel pane, which forces the wrapping
        // that is checked below.
        for (int i = 0; i < 8; ++i) row.valuesList << QStringLiteral("$a rather long part %1").arg(i);
        DesignStudioController* c = studioWith(QStringLiteral("InvoicePos"), {row});
        QStringList titles;
        // The test's own handler takes the place of the controller's. If the panel wrote the title
        // in some other way, the list would stay empty.
        TitleChanged onTitle = [&titles](const std::optional<QString>& t) { titles << t.value_or(QString()); };
        QScrollArea area;
        area.setWidgetResizable(true);
        area.resize(410, 768);
        // The editor is called directly because panelOf would put in the controller's title
        // handler.
        area.setWidget(receiptElementEditor(c, &c->design.widgetLinesV2[0], onTitle, nullptr));
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QWidget* panel = area.widget();
        paste(field(panel, QStringLiteral("Title")), QStringLiteral("Total"));
        // The last report counts; the field may announce intermediate texts while the paste goes
        // in.
        QCOMPARE(titles.last(), QStringLiteral("Total"));
        QWidget* chips = panel->findChild<QWidget*>(QStringLiteral("chips"));
        // Gathers the distinct top positions of the chips; each one stands for a line.
        QSet<int> lines;
        for (int i = 0; i < 8; ++i) {
            QWidget* chip = chips->findChild<QWidget*>(QStringLiteral("chipBox%1").arg(i));
            QVERIFY(chip && chip->isVisible());
            // No chip may reach past the right edge, so wrapping has to start before the space
            // runs out and not after.
            QVERIFY2(chip->geometry().right() <= chips->width(), qPrintable(chip->objectName()));
            lines.insert(chip->geometry().top());
        }
        // The chips fitting the width isn't enough by itself: they must also stand on more than
        // one line.
        QVERIFY(lines.size() > 1);
    }

    void pageRule_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("container") << "container";
        QTest::newRow("flexible") << "flexible";
    }
    // "Fixed", "Last Page" and "Tax Page" exclude one another: turning one on turns the other two
    // off, and turning one off leaves the others alone. Both kinds that carry the three boxes are
    // put through the same steps.
    void pageRule() {
        QFETCH(QString, kind);
        Node n = libraryNode(QStringLiteral("Invoice"), kind);
        // Two flags start on, so ticking "Fixed" has both of them to clear.
        n.isLastPage = true;
        n.isTaxPage = true;
        n.fixed = false;
        DesignStudioController* c = studioWith(QStringLiteral("Invoice"), {n});
        Node* node = &c->design.widgetLinesV2[0];
        std::unique_ptr<QWidget> panel(panelOf(c, node));
        checkBox(panel.get(), QStringLiteral("Fixed"))->click();
        QCOMPARE(node->fixed, std::optional<bool>(true));
        // The flags are stored as false, not removed from the node; an unset optional wouldn't
        // compare equal.
        QCOMPARE(node->isLastPage, std::optional<bool>(false));
        QCOMPARE(node->isTaxPage, std::optional<bool>(false));
        // Built anew from the node, so that the boxes show the flags as they now stand and the
        // next click starts from that state.
        panel.reset(panelOf(c, node));
        QVERIFY(!checkBox(panel.get(), QStringLiteral("Last Page"))->isChecked());
        checkBox(panel.get(), QStringLiteral("Tax Page"))->click();
        QCOMPARE(node->isTaxPage, std::optional<bool>(true));
        QCOMPARE(node->fixed, std::optional<bool>(false));
        QCOMPARE(node->isLastPage, std::optional<bool>(false));
        // Turning a box off touches nothing else.
        node->isLastPage = true;
        panel.reset(panelOf(c, node));
        // Last page and tax page are both on at this point, as the flag was set past the panel.
        // Unticking one must leave the other on, so the clearing may run only when a box is turned
        // on.
        checkBox(panel.get(), QStringLiteral("Tax Page"))->click();
        QCOMPARE(node->isTaxPage, std::optional<bool>(false));
        QCOMPARE(node->isLastPage, std::optional<bool>(true));
    }

    // Follows a row's parts through the panel: a title and a picked value are added in turn, a
    // part is removed by its chip, and the separator is edited. The panel is rebuilt after
    // changes, as its controls are made from the node.
    void rowV2Parts() {
        Node row(QStringLiteral("r"));
        row.type = QStringLiteral("rowV2");
        // A row V2 keeps the separator between its parts in titleArabic.
        row.titleArabic = QStringLiteral(" | ");
        DesignStudioController* c = studioWith(QStringLiteral("InvoicePos"), {row});
        // One entry, given by its code, its caption and an empty third field. With a single entry
        // the search can return one suggestion at most.
        c->valueList = {{QStringLiteral("$totalAmount"), QStringLiteral("Total Amount"), {}}};
        Node* n = &c->design.widgetLinesV2[0];
        c->selectWidget(
            QStringLiteral("r"));  // the title goes through the designer's title handler, to the selected node
        std::unique_ptr<QWidget> panel(panelOf(c, n));
        panel->findChild<QAbstractButton*>(QStringLiteral("addTitle"))->click();  // an empty title adds nothing
        QVERIFY(n->valuesList.isEmpty());
        paste(field(panel.get(), QStringLiteral("Title")), QStringLiteral("Total"));
        // The typed title is already in the node by way of the title handler; this button moves it
        // into the list of parts.
        panel->findChild<QAbstractButton*>(QStringLiteral("addTitle"))->click();
        panel.reset(panelOf(c, n));
        auto* search = panel->findChild<studios_kit::ValueDropDownSearch*>(QStringLiteral("search"));
        // The search is typed in lower case and must still find the entry with the caption "Total
        // Amount".
        QTest::keyClicks(search->lineEdit(), QStringLiteral("total"));
        QCOMPARE(search->suggestions().size(), 1);
        // Choosing sets the row's value only. The part is added by the button, in the same two
        // steps as for a title.
        search->choose(0);
        panel->findChild<QAbstractButton*>(QStringLiteral("addValue"))->click();
        // Parts stand in the order they were added, plain words and value codes in one list. The
        // leading "$" marks the code.
        QCOMPARE(n->valuesList, (QStringList{QStringLiteral("Total"), QStringLiteral("$totalAmount")}));
        // After adding, title and value are set to empty strings rather than unset, so the inputs
        // are blank for the next part.
        QCOMPARE(n->title, std::optional<QString>(QString()));
        QCOMPARE(n->value, std::optional<QString>(QString()));
        panel.reset(panelOf(c, n));
        QVERIFY(panel->findChild<QPushButton*>(QStringLiteral("chip1")));
        // The button that removes a part carries a cross and no text.
        QVERIFY(panel->findChild<QPushButton*>(QStringLiteral("chip0"))->text().isEmpty());
        QVERIFY(!panel->findChild<QPushButton*>(QStringLiteral("chip0"))->icon().isNull());
        // Removing by index takes out "Total" and moves the value from index 1 to 0, so chips
        // built earlier no longer match and the panel is rebuilt next.
        panel->findChild<QPushButton*>(QStringLiteral("chip0"))->click();
        QCOMPARE(n->valuesList, QStringList{QStringLiteral("$totalAmount")});
        panel.reset(panelOf(c, n));
        QLineEdit* separator = field(panel.get(), QStringLiteral("Separator"));
        QCOMPARE(separator->text(), QStringLiteral(" | "));
        paste(separator, QStringLiteral("-"));
        QCOMPARE(n->titleArabic, std::optional<QString>(QStringLiteral("-")));
        // Clearing the field doesn't clear the separator: the last non-empty text, "-", stays
        // stored.
        paste(separator, QString());
        QCOMPARE(n->titleArabic, std::optional<QString>(QStringLiteral("-")));
    }

    // Typed text against what is stored: "" in `stored` means the key keeps its start value.
    void numbers_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");  // what the field holds after typing
        QTest::addColumn<QJsonValue>("stored");
        const QString page = QStringLiteral("Invoice");
        const QString pos = QStringLiteral("InvoicePos");
        // An undefined value marks the rows whose key must stay as it was; numbers() then compares
        // with what it read before typing.
        const QJsonValue kept(QJsonValue::Undefined);
        // A lone minus is the start of a number. It may stand in the field, but nothing is stored
        // until a digit makes it one.
        QTest::newRow("signed minus alone") << page << "positioned"
                                            << "Left"
                                            << "-"
                                            << "positionedLeft"
                                            << "-" << kept;
        QTest::newRow("signed negative") << page << "positioned"
                                         << "Top"
                                         << "-2.5"
                                         << "positionedTop"
                                         << "-2.5" << QJsonValue(-2.5);
        QTest::newRow("stack custom x") << page << "stack"
                                        << "X Axis"
                                        << "-0.5"
                                        << "stackXAlignment"
                                        << "-0.5" << QJsonValue(-0.5);
        // An unsigned field rejects the whole paste of "-3": it stays empty rather than keeping
        // the 3, and the stored size isn't touched.
        QTest::newRow("unsigned refuses minus") << page << "text"
                                                << "Font Size"
                                                << "-3"
                                                << "fontSize"
                                                << "" << kept;
        // Flex takes whole numbers. "2.5" stays visible as typed but isn't rounded or cut to 2;
        // the stored value remains the earlier one.
        QTest::newRow("flex fraction") << page << "flexible"
                                       << "Flex"
                                       << "2.5"
                                       << "flex"
                                       << "2.5" << kept;
        QTest::newRow("flex whole") << page << "flexible"
                                    << "Flex"
                                    << "3"
                                    << "flex"
                                    << "3" << QJsonValue(3);
        // "12." already counts as 12, yet the field keeps the point. Rewriting the text to "12"
        // would make it impossible to go on to "12.5".
        QTest::newRow("trailing point") << page << "rotation"
                                        << "Angle"
                                        << "12."
                                        << "angle"
                                        << "12." << QJsonValue(12.0);
        QTest::newRow("lone point") << page << "rotation"
                                    << "Angle"
                                    << "."
                                    << "angle"
                                    << "." << kept;
        // The width of a receipt column is its flex, a whole number, and unreadable text is left
        // in the field without being stored. A page column writes a decimal to width instead, as
        // the rows below show.
        QTest::newRow("receipt width letters") << pos << "tbHead"
                                               << "Width"
                                               << "abc"
                                               << "flex"
                                               << "abc" << kept;
        QTest::newRow("receipt width fraction") << pos << "tbHead"
                                                << "Width"
                                                << "2.5"
                                                << "flex"
                                                << "2.5" << kept;
        QTest::newRow("receipt width whole") << pos << "tbHead"
                                             << "Width"
                                             << "5"
                                             << "flex"
                                             << "5" << QJsonValue(5);
        QTest::newRow("page head width letters") << page << "tbHead"
                                                 << "Width"
                                                 << "abc"
                                                 << "width"
                                                 << "abc" << kept;
        QTest::newRow("page head width") << page << "tbHead"
                                         << "Width"
                                         << "1.5"
                                         << "width"
                                         << "1.5" << QJsonValue(1.5);
        QTest::newRow("opacity too big") << page << "opacity"
                                         << "Opacity"
                                         << "2"
                                         << "value"
                                         << "2" << kept;
        // The opacity is stored as text in the key value, so the expected JSON is the string "0.3"
        // and not a number. The row before it shows that 2 is refused.
        QTest::newRow("opacity") << page << "opacity"
                                 << "Opacity"
                                 << "0.3"
                                 << "value"
                                 << "0.3" << QJsonValue(QStringLiteral("0.3"));
        // The label carries the style name, and the key is read from the header style's node, not
        // from the table.
        QTest::newRow("header font size") << page << "table"
                                          << "headerStyle/Font Size"
                                          << "1.5"
                                          << "fontSize"
                                          << "1.5" << QJsonValue(1.5);
    }
    void numbers() {
        QFETCH(QString, templateType);
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QString, shown);
        QFETCH(QJsonValue, stored);
        const bool head = kind == QLatin1String("tbHead");
        // A head isn't an element of its own in the template, so it is tested as the one column of
        // a table.
        Node n = head ? tableWithColumns({QStringLiteral("A")}, templateType) : libraryNode(templateType, kind);
        DesignStudioController* c = studioWith(templateType, {n});
        Node* node = &c->design.widgetLinesV2[0];
        // The node whose key is compared: the first head, the header style or the element itself.
        // The panel, however, is always built for the element at the top level.
        Node* target =
            head ? &(*node->children)[0]
                 : (label.startsWith(QLatin1String("headerStyle")) ? styleOf(node, QStringLiteral("headerStyle"))
                                                                   : node);
        // "X Axis" goes with a custom alignment, so this is set before the panel is built.
        if (kind == QLatin1String("stack")) node->stackAlignment = QStringLiteral("Custom");
        const QJsonValue before = json(*target).value(key);
        std::unique_ptr<QWidget> panel(panelOf(c, node));
        // For a head the search is limited to its card, because a label like "Width" can occur
        // elsewhere in the table's panel too.
        QWidget* scope = head ? panel->findChild<QWidget*>(QStringLiteral("head0")) : panel.get();
        QLineEdit* edit = field(scope, label);
        QVERIFY2(edit, qPrintable(label));
        paste(edit, typed);
        QCOMPARE(edit->text(), shown);
        // Rows that expect no change compare with the earlier value, whether that was a number
        // from the library or no key.
        QCOMPARE(json(*target).value(key), stored.isUndefined() ? before : stored);
        if (kind == QLatin1String("opacity")) {
            auto* message = scope->findChild<QLabel*>(QStringLiteral("message"));
            QVERIFY(message);
            // The message shows exactly when the typed value was refused: visible for 2, hidden
            // for 0.3. The panel isn't on screen, so visibility is judged relative to it.
            QCOMPARE(message->isVisibleTo(scope), stored.isUndefined());
        }
    }

    void addColumn_data() {
        QTest::addColumn<QString>("templateType");
        QTest::newRow("page") << "Invoice";
        QTest::newRow("receipt") << "InvoicePos";
    }
    void addColumn() {
        QFETCH(QString, templateType);
        DesignStudioController* c = studioWith(templateType, {tableWithColumns({"A", "B", "C"}, templateType)});
        const QString id = c->design.widgetLinesV2[0].id.value_or(QString());
        // The table is selected first, because the panel below is built for the selected node and
        // the test also checks that the selection survives.
        c->selectWidget(id);
        // Answers with "D" only to the expected caption. Another caption counts as dismissed, and
        // the wait for the fourth column then fails.
        c->headDialog = [](QString caption) -> QCoro::Task<std::optional<QString>> {
            co_return caption == QLatin1String("Add new Head") ? std::optional<QString>(QStringLiteral("D"))
                                                               : std::nullopt;
        };
        std::unique_ptr<QWidget> panel(panelOf(c, c->selectedNode()));
        // A plus icon beside the words, no "+" glyph in the caption.
        QCOMPARE(panel->findChild<QPushButton*>(QStringLiteral("addHeading"))->text(),
                 QStringLiteral("Add New Heading"));
        QVERIFY(!panel->findChild<QPushButton*>(QStringLiteral("addHeading"))->icon().isNull());
        panel->findChild<QPushButton*>(QStringLiteral("addHeading"))->click();
        // The column is added once the dialog's coroutine has finished, so the list is polled and
        // not read straight after the click.
        QTRY_COMPARE(heads(c->design.widgetLinesV2[0]), (QStringList{"A", "B", "C", "D"}));
        // Taken after the wait, so the reference is to the table as it stands with its new column.
        const Node& table = c->design.widgetLinesV2[0];
        QCOMPARE(table.tableFooter->size(), 4);
        QCOMPARE(table.children->last().type, std::optional<QString>(QStringLiteral("tbHead")));
        // A new page or receipt column starts with width 1.0, which is why the check needs no case
        // for the template type.
        QCOMPARE(table.children->last().width, std::optional<double>(1.0));
        QCOMPARE(table.tableFooter->last().type, std::optional<QString>(QStringLiteral("text")));
        // The new footer cell is present but blank, with an empty title instead of an unset one.
        // Without the cell, heads and footers would no longer match by index.
        QCOMPARE(table.tableFooter->last().title, std::optional<QString>(QString()));
        QCOMPARE(c->selectedWidgetIndex.value(), 0);
        // The rebuilt panel has a footer field under the new column.
        panel.reset(panelOf(c, c->selectedNode()));
        QVERIFY(panel->findChild<QWidget*>(QStringLiteral("footer3")));
    }

    // However "Add new Head" closes, a later "Add" of the library makes the chosen tile, not a column.
    void dismissedHeadDialog() {
        DesignStudioController* c = studioWith(QStringLiteral("Invoice"), {tableWithColumns({"A"})});
        c->headDialog = [](QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
        // Starts the coroutine without waiting for it; the next line polls until its effect on the
        // selection shows.
        fire(c->addTableHead(c->design.widgetLinesV2[0].id.value_or(QString())));
        QTRY_COMPARE(c->selectedWidgetIndex.value(), 0);
        // Dismissing adds no column, so the table still has its one head.
        QCOMPARE(c->design.widgetLinesV2[0].children->size(), 1);
        c->addNewWidget(QString(), true);
        // The new element must be a text at the end of the top-level list. Had the dismissed
        // request for a head lingered, the table would still be last.
        QCOMPARE(c->design.widgetLinesV2.last().type, std::optional<QString>(QStringLiteral("text")));
    }

    void removeColumn_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<bool>("nested");  // the table inside a container
        QTest::newRow("page") << "Invoice" << false;
        QTest::newRow("receipt") << "InvoicePos" << false;
        QTest::newRow("page nested") << "Invoice" << true;
    }
    void removeColumn() {
        QFETCH(QString, templateType);
        QFETCH(bool, nested);
        Node table = tableWithColumns({"A", "B", "C", "D"}, templateType);
        // In the nested row the container is the only top-level element, so the removal has to
        // find the table deeper in the tree.
        Node root = nested ? libraryNode(templateType, QStringLiteral("container")) : table;
        if (nested) root.children = QList<Node>{table};
        DesignStudioController* c = studioWith(templateType, {root});
        // The design holds its own copies. The local table serves only for its id from here on,
        // and the node is found through the controller.
        Node* t = c->findNode(table.id.value_or(QString()));
        c->selectWidget(t->id.value_or(QString()));
        // Agrees only to the exact question. With any other wording the removal is declined and
        // the test fails on the column list.
        c->confirm = [](QString message) -> QCoro::Task<bool> {
            co_return message == QLatin1String("Do you really want to delete?");
        };
        std::unique_ptr<QWidget> panel(panelOf(c, t));
        // The card's tools are icons: the red cross beside "Remove", the panel's close cross alone.
        auto* remove = panel->findChild<QWidget*>(QStringLiteral("head1"))
                           ->findChild<QPushButton*>(QStringLiteral("removeColumn"));
        QCOMPARE(remove->text(), QStringLiteral("Remove"));
        QVERIFY(!remove->icon().isNull());
        auto* close = panel->findChild<QPushButton*>(QStringLiteral("removeElement"));
        QVERIFY(close->text().isEmpty() && !close->icon().isNull());
        remove->click();
        // The table is looked up afresh on every try, since the pointer from before the click
        // needn't outlive the change.
        QTRY_COMPARE(heads(*c->findNode(table.id.value_or(QString()))), (QStringList{"A", "C", "D"}));
        t = c->findNode(table.id.value_or(QString()));
        // B's footer cell has gone with its head, and the remaining cells still stand under their
        // own columns.
        QCOMPARE(footers(*t), (QStringList{"foot A", "foot C", "foot D"}));
        QCOMPARE(c->selectedWidgetId.value(), t->id.value_or(QString()));  // the table stays selected
        panel.reset(panelOf(c, t));
        // The footer fields are numbered by position. After the removal C moves from index 2 to 1,
        // so "footer1" must show its text, and with three columns there is no "footer3".
        QCOMPARE(field(panel.get(), QStringLiteral("footer1"))->text(), QStringLiteral("foot C"));
        QVERIFY(!panel->findChild<QWidget*>(QStringLiteral("footer3")));
    }

    void removeColumnShortFooter() {
        // A footer list shorter than the columns stays readable: a column past its end goes alone.
        Node table = tableWithColumns({"A", "B", "C"});
        // Leaves three heads, A, B and C, but only the cells for A and B.
        table.tableFooter->removeLast();
        DesignStudioController* c = studioWith(QStringLiteral("Invoice"), {table});
        // The heads made for these tests carry their titles as ids. C has index 2 and the footer
        // list two entries, so its head is removed and the list stays as it was.
        c->removeWidgetTableById(c->design.widgetLinesV2, QStringLiteral("C"));
        QCOMPARE(heads(c->design.widgetLinesV2[0]), (QStringList{"A", "B"}));
        QCOMPARE(footers(c->design.widgetLinesV2[0]), (QStringList{"foot A", "foot B"}));
        // A has index 0, which the short list does cover, so this time head and cell go together
        // and "foot B" is left.
        c->removeWidgetTableById(c->design.widgetLinesV2, QStringLiteral("A"));
        QCOMPARE(footers(c->design.widgetLinesV2[0]), QStringList{"foot B"});
    }

    void moveColumn_data() {
        QTest::addColumn<int>("from");
        // A gap is a place between columns, counted before the move: 0 lies before the first
        // column and 3 behind the last of three.
        QTest::addColumn<int>("gap");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("moved");
        // From 0 to gap 3: with A taken out, the gap moves down by one to index 2, which is the
        // end of B, C. The result is B, C, A.
        QTest::newRow("first to the end") << 0 << 3 << QStringList{"B", "C", "A"} << true;
        QTest::newRow("last to the front") << 2 << 0 << QStringList{"C", "A", "B"} << true;
        QTest::newRow("own place") << 1 << 1 << QStringList{"A", "B", "C"} << false;
        // Gap 1 lies just before column 1 and gap 2 just behind it. Both leave the column where it
        // is, so the call reports false and changes nothing.
        QTest::newRow("own gap after") << 1 << 2 << QStringList{"A", "B", "C"} << false;
        // Three columns have the indexes 0 to 2. A source index of 3 is refused and the lists stay
        // untouched.
        QTest::newRow("past the end") << 3 << 0 << QStringList{"A", "B", "C"} << false;
    }
    void moveColumn() {
        QFETCH(int, from);
        QFETCH(int, gap);
        QFETCH(QStringList, order);
        QFETCH(bool, moved);
        DesignStudioController* c = studioWith(QStringLiteral("Invoice"), {tableWithColumns({"A", "B", "C"})});
        // The return value tells whether something changed, which is checked apart from the
        // resulting order.
        QCOMPARE(c->moveTableColumn(c->design.widgetLinesV2[0], from, gap), moved);
        QCOMPARE(heads(c->design.widgetLinesV2[0]), order);
        QStringList feet;
        for (const QString& h : order) feet << QStringLiteral("foot ") + h;
        QCOMPARE(footers(c->design.widgetLinesV2[0]), feet);
    }

    void moveButtons() {
        DesignStudioController* c =
            studioWith(QStringLiteral("InvoicePos"), {tableWithColumns({"A", "B", "C"}, QStringLiteral("InvoicePos"))});
        std::unique_ptr<QWidget> panel(panelOf(c, &c->design.widgetLinesV2[0]));
        panel->findChild<QWidget*>(QStringLiteral("head0"))
            ->findChild<QPushButton*>(QStringLiteral("moveRight"))
            ->click();
        // Read straight after the click: the button moves the column at once, with no dialog or
        // queued step between. A changes places with B, and the footer cells follow.
        QCOMPARE(heads(c->design.widgetLinesV2[0]), (QStringList{"B", "A", "C"}));
        QCOMPARE(footers(c->design.widgetLinesV2[0]), (QStringList{"foot B", "foot A", "foot C"}));
    }

    // The head cards' value lists by template type, and a stored value outside the list (shown as
    // stored, never hidden).
    void headValues_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("offered");
        QTest::addColumn<QString>("shown");
        // "Payee" is a marker here: headValues replaces it with the caption the list itself gives.
        QTest::newRow("voucher") << "Voucher"
                                 << "$payee" << 5 << "Payee";
        QTest::newRow("kot") << "KOT"
                             << "" << 3 << "";
        QTest::newRow("job sheet") << "JobSheet"
                                   << "" << 20 << "";
        QTest::newRow("purchase voucher") << "PurchaseVoucher"
                                          << "" << 20 << "";
        // The same value as in the voucher row, but an invoice's list doesn't have it. The field
        // then shows the raw code "$payee" so that the user can see what is stored.
        QTest::newRow("payee on an invoice") << "Invoice"
                                             << "$payee" << 20 << "$payee";
        // "$qty" is in the list for a kitchen receipt and appears by its caption; in the next row
        // the invoice receipt's list doesn't have it, so the code itself is shown.
        QTest::newRow("kot receipt qty") << "KotPos"
                                         << "$qty" << 3 << "Quantity";
        QTest::newRow("invoice receipt qty") << "InvoicePos"
                                             << "$qty" << 20 << "$qty";
    }
    void headValues() {
        QFETCH(QString, templateType);
        QFETCH(QString, value);
        QFETCH(int, offered);
        QFETCH(QString, shown);
        const QList<TemplateValueModel>& list =
            receiptType(templateType) ? receiptHeadValues(templateType) : pageHeadValues(templateType);
        QCOMPARE(list.size(), offered);
        Node table = tableWithColumns({"A"}, templateType);
        // Written to the head directly, past the picker, since some rows need a value the picker
        // wouldn't offer.
        if (!value.isEmpty()) (*table.children)[0].value = value;
        DesignStudioController* c = studioWith(templateType, {table});
        std::unique_ptr<QWidget> panel(panelOf(c, &c->design.widgetLinesV2[0]));
        auto* search = panel->findChild<QWidget*>(QStringLiteral("head0"))
                           ->findChild<studios_kit::ValueDropDownSearch*>(QStringLiteral("search"));
        QVERIFY(search);
        // The entry at index 1 is expected to be the payee. QList::value gives an empty entry for
        // an index out of range, so a shorter list leads to a failed comparison and not to a
        // crash.
        if (shown == QLatin1String("Payee")) shown = list.value(1).title;  // the list's own caption
        QCOMPARE(search->lineEdit()->text(), shown);
        QCOMPARE(c->design.widgetLinesV2[0].children->at(0).value.value_or(QString()), value);  // kept
    }

    void colourPattern_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("table") << "table";
        QTest::newRow("tax table") << "taxTable";
    }
    // The second background colour is shown only for patterns that use it. Switching to one that
    // doesn't hides the field but keeps the colour, so switching back brings it up again.
    void colourPattern() {
        QFETCH(QString, kind);
        DesignStudioController* c =
            studioWith(QStringLiteral("Invoice"), {libraryNode(QStringLiteral("Invoice"), kind)});
        Node* n = &c->design.widgetLinesV2[0];
        Node* item = styleOf(n, QStringLiteral("itemStyle"));
        QVERIFY(item);
        // Set beforehand although the starting pattern doesn't use it, so the test can see whether
        // hiding the field loses the value.
        item->tableItemBgColor2 = QStringLiteral("0xFF112233");
        const QString second = QStringLiteral("itemStyle/Background Color 2");
        std::unique_ptr<QWidget> panel(panelOf(c, n));
        QVERIFY(!panel->findChild<QWidget*>(second));
        choose(combo(panel.get(), QStringLiteral("itemStyle/Color Pattern")), QStringLiteral("Odd Row"));
        panel.reset(panelOf(c, n));
        QVERIFY(panel->findChild<QWidget*>(second));
        choose(combo(panel.get(), QStringLiteral("itemStyle/Color Pattern")), QStringLiteral("All Row"));
        panel.reset(panelOf(c, n));
        QVERIFY(!panel->findChild<QWidget*>(second));
        // Read through styleOf once more, after two picks and two rebuilds.
        QCOMPARE(styleOf(n, QStringLiteral("itemStyle"))->tableItemBgColor2,
                 std::optional<QString>(QStringLiteral("0xFF112233")));
    }

    // "C.F Value": the chosen field's id, title and ref; a chooser closed without a choice clears all three.
    void customFieldPicker_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("page chosen") << "Invoice" << true;
        QTest::newRow("page dismissed") << "Invoice" << false;
        QTest::newRow("receipt chosen") << "InvoicePos" << true;
    }
    void customFieldPicker() {
        QFETCH(QString, templateType);
        QFETCH(bool, chosen);
        Node text = libraryNode(templateType, QStringLiteral("text"));
        text.valueType = QStringLiteral("Custom Field");
        // The three fields start with old values, so that replacing them and clearing them can
        // both be seen.
        text.value = QStringLiteral("old");
        text.customFieldTitle = QStringLiteral("Old");
        text.customFieldValueRef = QStringLiteral("crmContact");
        DesignStudioController* c = studioWith(templateType, {text});
        // pickCustomField is a variable outside the controller, so a new designer doesn't bring a
        // fresh one. The earlier function is kept and put back at the end of the test.
        const auto saved = pickCustomField;
        pickCustomField = [chosen]() -> QCoro::Task<std::optional<CustomFieldPick>> {
            if (!chosen) co_return std::nullopt;
            co_return CustomFieldPick{QStringLiteral("cf1"), QStringLiteral("Warranty"), QStringLiteral("jobSheet")};
        };
        Node* n = &c->design.widgetLinesV2[0];
        std::unique_ptr<QWidget> panel(panelOf(c, n));
        QVERIFY(!panel->findChild<QWidget*>(QStringLiteral("General Value")));
        auto* pick =
            panel->findChild<QWidget*>(QStringLiteral("customField"))->findChild<QPushButton*>(QStringLiteral("field"));
        // A receipt shows the stored value on the button, a page the field's title. The texts
        // "old" and "Old" differ in case only, which is enough to tell the two apart.
        QCOMPARE(pick->text(), receiptType(templateType) ? QStringLiteral("old") : QStringLiteral("Old"));
        if (!receiptType(templateType))
            QVERIFY(panel->findChild<QWidget*>(QStringLiteral("customField"))
                        ->findChild<QLabel*>()
                        ->text()
                        .endsWith(QStringLiteral("(CRMCONTACT)")));
        pick->click();
        // Dismissing stores empty strings, not unset fields. The wait is for the value alone;
        // title and ref are expected to be written in the same step.
        QTRY_COMPARE(n->value, std::optional<QString>(chosen ? QStringLiteral("cf1") : QString()));
        QCOMPARE(n->customFieldTitle, std::optional<QString>(chosen ? QStringLiteral("Warranty") : QString()));
        QCOMPARE(n->customFieldValueRef, std::optional<QString>(chosen ? QStringLiteral("jobSheet") : QString()));
        pickCustomField = saved;
    }

    void colourRow() {
        DesignStudioController* c = studioWith(QStringLiteral("Invoice"),
                                               {libraryNode(QStringLiteral("Invoice"), QStringLiteral("container"))});
        // A colour built from a plain number like this is opaque, as QColor drops the alpha of the
        // number. The stored text must have the form 0xAARRGGBB, here "0xFF336699".
        c->colorDialog = [](QColor) -> QCoro::Task<std::optional<QColor>> { co_return QColor(0xFF336699); };
        Node* n = &c->design.widgetLinesV2[0];
        std::unique_ptr<QWidget> panel(panelOf(c, n));
        panel->findChild<QWidget*>(QStringLiteral("Fill Color"))
            ->findChild<QPushButton*>(QStringLiteral("swatch"))
            ->click();
        QTRY_COMPARE(n->fillColor, std::optional<QString>(QStringLiteral("0xFF336699")));
    }

    // The GST breakup as its panel sets it up, printed by the engine: the suffixes typed in the text
    // styles follow the rate and the amount with no blank; LGST halves rate and amount in two lines.
    void gstBreakupPrinted_data() {
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("expected");
        // One rate of 18 with tax amounts of 54 and 36, 90 in total. LGST prints two halves, 18 /
        // 2 = 9.0% and 90 / 2 = 45.00. The ":" follows each rate and the "/=" each amount.
        QTest::newRow("LGST") << "LGST"
                              << "SGST @9.0%:45.00/= CGST @9.0%:45.00/=";
        // The engine leaves the head suffix off the IGST label, as the printed documents always had it.
        QTest::newRow("IGST") << "IGST"
                              << "IGST @18.0%90.00/=";
        // A treatment that is neither of the two prints no tax line, even though the sale has tax
        // amounts.
        QTest::newRow("other") << "Domestic"
                               << "";
    }
    void gstBreakupPrinted() {
        QFETCH(QString, treatment);
        QFETCH(QString, expected);
        DesignStudioController* c =
            studioWith(QStringLiteral("Invoice"),
                       {libraryNode(QStringLiteral("Invoice"), QStringLiteral("gstPercentageBreakup"))});
        Node* n = &c->design.widgetLinesV2[0];
        std::unique_ptr<QWidget> panel(panelOf(c, n));
        // Neither text style names a font at the start, and the lists show that as "Default"
        // rather than blank.
        QCOMPARE(combo(panel.get(), QStringLiteral("valueStyle/Font"))->currentText(), QStringLiteral("Default"));
        QCOMPARE(combo(panel.get(), QStringLiteral("titleStyle/Font"))->currentText(), QStringLiteral("Default"));
        // The suffix field has no label of its own, so its name is just the style name and the
        // slash.
        paste(field(panel.get(), QStringLiteral("titleStyle/")), QStringLiteral(":"));
        paste(field(panel.get(), QStringLiteral("valueStyle/")), QStringLiteral("/="));
        choose(combo(panel.get(), QStringLiteral("valueStyle/X-Axis")), QStringLiteral("Start"));
        checkBox(panel.get(), QStringLiteral("valueStyle/Font Bold"))->click();
        QCOMPARE(styleOf(n, QStringLiteral("valueStyle"))->isBold, std::optional<bool>(true));
        QCOMPARE(styleOf(n, QStringLiteral("titleStyle"))->value, std::optional<QString>(QStringLiteral(":")));
        const sale_model::SaleModel sale =
            test::engine::saleWithOneGstRate(treatment, 18, {54.0, 36.0});  // one rate in two summary lines
        // Prints the design object the panel has just edited, so the test covers the way from a
        // control to the finished page and not only the stored keys.
        const auto printed = test::v2::print(c->design, sale);
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        test::pdfprobe::Probe probe;
        // White space is collapsed first, so line breaks and gaps between the text pieces of the
        // page don't affect the comparison.
        QString shown = test::engine::pageTexts(probe, printed.bytes)[0].simplified();
        // The page number is printed on the page too and would end the text. In the row without a
        // tax line it is the whole text, and removing it leaves the expected empty string.
        shown.remove(QRegularExpression(QStringLiteral("\\s*Page 1 of 1$")));
        shown.remove(QRegularExpression(QStringLiteral("^Page 1 of 1$")));
        QCOMPARE(shown, expected);
    }

    // Every kind of both generations at two sizes, in the host as the designer shows it.
    void screenshots_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<QString>("kind");
        // 20 page kinds and, below, 11 receipt kinds. typingKeepsEveryKey uses the same rows, so a
        // kind added here is also put through the typing test.
        for (const char* k : {"text",  "rotation",   "horizontalSpace", "verticalSpace",
                              "row",   "column",     "container",       "flexible",
                              "table", "taxTable",   "qrcode",          "image",
                              "icon",  "barcode",    "horizontalLine",  "priceCode",
                              "stack", "positioned", "opacity",         "gstPercentageBreakup"})
            QTest::newRow(qPrintable(QStringLiteral("page ") + QLatin1String(k))) << "Invoice" << k;
        for (const char* k : {"text", "verticalSpace", "row", "table", "taxTable", "qrcode", "image", "barcode",
                              "horizontalLine", "posColumn", "rowV2"})
            QTest::newRow(qPrintable(QStringLiteral("receipt ") + QLatin1String(k))) << "InvoicePos" << k;
    }
    void screenshots() {
        QFETCH(QString, templateType);
        QFETCH(QString, kind);
        DesignStudioController* c = studioWith(templateType, {sampleOf(templateType, kind)});
        // Sets up the panel editors that the host calls; they are static members of AppDesign, and
        // so are cleared again at the end of the test.
        installPanels();
        // Selecting an element makes sense only once the designer has finished loading, so this
        // comes before the host is built.
        QTRY_VERIFY(!c->isLoading.value());
        // The sizes are those of the whole window. In whole numbers the pane gets 1366 * 3 / 10 =
        // 409 and 1024 * 3 / 10 = 307 pixels of width.
        for (const QSize size : {QSize(1366, 768), QSize(1024, 700)}) {
            QScrollArea area;
            auto* host = new AppDesign(c);
            // The property pane is three tenths of the window, the full height.
            showPane(area, host, QSize(size.width() * 3 / 10, size.height()));
            // The host follows the selection by itself. The wait after this is for its choice
            // between the page and the receipt editor.
            c->selectWidget(c->design.widgetLinesV2[0].id.value_or(QString()));
            QTRY_COMPARE(host->shownKind(),
                         receiptType(templateType) ? QStringLiteral("receipt") : QStringLiteral("page"));
            QVERIFY(host->editor()->findChild<QLabel*>(QStringLiteral("elementHeading")));
            const QString file = panelShotFile(QStringLiteral("design_studio"), templateType, kind, size);
            // save() returns false when the file can't be written, for instance because the folder
            // doesn't exist, so the file name is given in the message.
            QVERIFY2(test::grabSettled(&area).save(file), qPrintable(file));
            if (kind == QLatin1String("table") && size.width() == 1366)  // the same with groups opened
                saveWithGroupsOpened(area, host->editor(), {"Heading", "Table Style", "Header Style"}, file);
        }
        // Static members outlive this row. Cleared, they don't hand the panels to a later test
        // that uses a host without them.
        AppDesign::pageEditor = nullptr;
        AppDesign::receiptEditor = nullptr;
    }

    // A sentence typed key by key into every text field of a panel, as a user types it: each key goes
    // to whichever widget has the focus. Every write redraws the designer; the field being typed in
    // keeps the focus and every key (it used to keep the first key only), and the template holds the
    // sentence.
    void typingKeepsEveryKey_data() { screenshots_data(); }
    // Runs the panels inside the real host, because the host's redraw on every write is what could
    // take the focus away. A panel built alone would not show that.
    void typingKeepsEveryKey() {
        QFETCH(QString, templateType);
        QFETCH(QString, kind);
        DesignStudioController* c = studioWith(templateType, {sampleOf(templateType, kind)});
        installPanels();
        QTRY_VERIFY(!c->isLoading.value());
        QScrollArea area;
        auto* host = new AppDesign(c);
        showPane(area, host, QSize(420, 768));
        // Key events go to the focus widget, and a window has to be active for one of its fields
        // to hold the focus.
        area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        c->selectWidget(c->design.widgetLinesV2[0].id.value_or(QString()));
        QTRY_COMPARE(host->shownKind(), receiptType(templateType) ? QStringLiteral("receipt") : QStringLiteral("page"));
        QTRY_VERIFY(host->editor()->findChild<QLabel*>(QStringLiteral("elementHeading")) &&
                    host->editor()
                        ->findChild<QLabel*>(QStringLiteral("elementHeading"))
                        ->isVisible());  // shown with its fields
        typeIntoEveryTextField(
            area, [host] { return host->editor(); },
            [c] {
                QString out;
                // The JSON of the whole design is joined into one text, so a sentence is found
                // wherever its field stores it. This also covers style nodes and columns.
                for (const Node& node : c->design.widgetLinesV2)
                    out += QString::fromUtf8(templateWidgetModelV2ToJson(node));
                return out;
            });
        AppDesign::pageEditor = nullptr;
        AppDesign::receiptEditor = nullptr;
    }

    // Each panel rebuild while the selection walks 200 nodes of every kind stays under 50 ms.
    void rebuildTimes() {
        QList<Node> nodes;
        // Eight kinds taken in turn give 25 nodes of each among the 200.
        const QStringList kinds{"text",      "container", "table", "taxTable", "barcode", "gstPercentageBreakup",
                                "priceCode", "stack"};
        for (int i = 0; i < 200; ++i) {
            // Tables get four columns, more than in the other tests here, since each head and
            // footer cell adds controls to the panel.
            Node n = kinds.at(i % kinds.size()) == QLatin1String("table")
                         ? tableWithColumns({"A", "B", "C", "D"})
                         : libraryNode(QStringLiteral("Invoice"), kinds.at(i % kinds.size()));
            n.id = QStringLiteral("n%1").arg(i);
            if (n.children) {  // ids unique across the tree
                // Heads made from the same titles have the same ids in every table. Prefixing the
                // node's id turns "A" in node n2 into "n2A".
                for (Node& h : *n.children) h.id = n.id.value() + h.id.value_or(QString());
            }
            nodes << n;
        }
        DesignStudioController* c = studioWith(QStringLiteral("Invoice"), nodes);
        double worst = 0;
        QString worstKind;
        // The holder is on screen, so showing a panel in it does the layout and styling work that
        // a user would wait for.
        QWidget holder;
        holder.resize(420, 768);
        holder.show();
        for (Node& n : c->design.widgetLinesV2) {
            // The measured span covers building, showing and sizing one panel. Deleting it comes
            // after the reading and isn't counted.
            QElapsedTimer t;
            t.start();
            QWidget* panel = pageElementEditor(c, &n, {}, &holder);
            panel->show();
            panel->adjustSize();
            const double ms = t.nsecsElapsed() / 1e6;
            // The slowest single panel counts, not the average, because a user notices the one
            // selection that stalls. Its kind is kept for the log line.
            if (ms > worst) {
                worst = ms;
                worstKind = n.type.value_or(QString());
            }
            // Deleted at once although the holder would do it in the end; otherwise up to 200
            // panels would pile up in the holder and slow the later measurements.
            delete panel;
        }
        qInfo() << "slowest panel rebuild:" << worstKind;
        KEMORA_BENCH_ROW("design studio property panel rebuild, slowest of 200 nodes", double(worst), 50, "ms");
    }
};

KEMORA_TEST_MAIN(TestDesignStudioPanels)

}  // namespace tst_design_studio_panels

#include "tst_design_studio_panels.moc"
