// The first-generation studio's property panels without a window: each label against the general-
// purpose field it writes (read back from the node's JSON), the barcode's shared field, numbers,
// columns with their footer cells and the head dialog; PNGs of every panel kind at two sizes.
#include "app/helpers/theme_helper.h"
#include "app/modules/studios/invoice_studio/widgets/properties_pane.h"
#include "app/modules/studios/invoice_studio/widgets/property_panels.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/kit/helper/panel_kit.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/collapsible_section.h"
#include "tests/app/modules/studios/kit/studio_panel_probe.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

namespace tst_invoice_studio_panels {

using namespace kemora;
using namespace kemora::invoice_studio;
using namespace kemora::test::panels;
using Node = TemplateWidgetModel;

namespace {

// A node with no title gives an empty string instead of being skipped, so the result has one entry
// per node in the same order. The column tests depend on that when they compare a table's children
// with its footer cells position by position.
QStringList titlesOf(const QList<Node>& list) {
    QStringList out;
    for (const Node& n : list) out << n.title.value_or(QString());
    return out;
}

// The kit's page mark rows ("Fixed", "Last Page", "Tax Page") built for a node of generation `N`:
// ticking "Fixed" clears both marks, ticking a mark clears "Fixed", clearing a box touches nothing else.
template <class N>
void checkPageMarks() {
    using namespace studios_kit::panel;
    // Both marks start set and `fixed` starts cleared, so the first click on "Fixed" has something
    // to change in all three fields. The node is declared before the panel because the host below
    // keeps a reference to it.
    N n(QStringLiteral("n"));
    n.isLastPage = true;
    n.isTaxPage = true;
    n.fixed = false;
    // The two row sets are joined into one panel so that the boxes share a parent and each can be
    // looked up from the same widget by its label.
    const Panel<N> marks{QStringLiteral("Marks"), QColor(0xFF93C236), QList<Row<N>>{fixedRow<N>()} + lastTaxRows<N>()};
    // Builds a new panel from the present state of `n`. The host's `find` returns `n` for whatever
    // id it is given, and its `refresh` does nothing, so a click changes the node without
    // redrawing the other boxes.
    auto build = [&] {
        Host<N> host;
        host.refresh = [](int) {};
        host.alive = [] { return true; };
        host.find = [&n](const QString&) { return &n; };
        return std::unique_ptr<QWidget>(buildPanel(marks, &n, std::move(host), nullptr));
    };
    // Looks a box up by object name, which is its label. An absent box ends the whole run through
    // qFatal, since QVERIFY's bare return does not fit a lambda that returns a pointer.
    auto box = [](QWidget* panel, const char* label) {
        auto* b = panel->findChild<QCheckBox*>(QString::fromLatin1(label));
        if (!b) qFatal("no check box %s", label);
        return b;
    };
    std::unique_ptr<QWidget> panel = build();
    box(panel.get(), "Fixed")->click();
    QCOMPARE(n.fixed, std::optional<bool>(true));
    QCOMPARE(n.isLastPage, std::optional<bool>(false));
    QCOMPARE(n.isTaxPage, std::optional<bool>(false));
    // `refresh` is empty, so the old panel's boxes may still show the earlier state. Building
    // again makes "Last Page" read its cleared field before "Tax Page" is ticked, which must in
    // turn clear `fixed` and leave "Last Page" off.
    panel = build();
    QVERIFY(!box(panel.get(), "Last Page")->isChecked());
    box(panel.get(), "Tax Page")->click();
    QCOMPARE(n.isTaxPage, std::optional<bool>(true));
    QCOMPARE(n.fixed, std::optional<bool>(false));
    QCOMPARE(n.isLastPage, std::optional<bool>(false));
    // Setting the field directly gives a state with both marks on. The rebuilt "Tax Page" box is
    // then ticked, so its click is an untick: tax goes from true to false while last stays true
    // and fixed stays false.
    n.isLastPage = true;
    panel = build();
    box(panel.get(), "Tax Page")->click();
    QCOMPARE(n.isTaxPage, std::optional<bool>(false));
    QCOMPARE(n.isLastPage, std::optional<bool>(true));
    QCOMPARE(n.fixed, std::optional<bool>(false));
}

}  // namespace

// Each test puts a node into the controller's template with `open`, builds an editor over that
// stored node, works the controls it finds by object name, and then reads the node or its JSON
// back. The controller belongs to the registry and is made anew for each test, so a test may
// replace its dialog hooks without restoring them. Node pointers lead into the template's own
// list, so tests fetch the node again by id after an action that may rebuild that list.
class TestInvoiceStudioPanels : public QObject {
    Q_OBJECT

    InvoiceController* m_c = nullptr;

    // A studio over a template of `type` holding one library node of `kind` (or `given`).
    Node* open(const QString& type, const QString& kind, std::optional<Node> given = std::nullopt) {
        // A bare template is enough, because the controller takes it through its page arguments as
        // if the studio had been opened on it. The type decides the page format here and, further
        // down, which of the two library getters is asked.
        TemplateModel t;
        t.id = QStringLiteral("t1");
        t.type = type;
        t.pageFormat = receiptType(type) ? QStringLiteral("Roll80") : QStringLiteral("A4");
        m_c->readArguments({true, QVariant::fromValue(t), QVariant()});
        Node n;
        if (given) {
            n = *given;
        } else {
            // The library is searched by index: each step selects entry k and reads the node it
            // offers, stopping at the first of the wanted kind. If none of the 30 matches, `n`
            // keeps the last one read, which is why several tests compare the type after opening.
            for (int k = 0; k < 30; ++k) {
                m_c->addWidget(k);
                n = receiptType(type) ? m_c->getWidgetPos() : m_c->getWidget();
                if (n.type.value_or(QString()) == kind) break;
            }
            // The search leaves the library choice on the index it stopped at. Putting it back to
            // 0 keeps a later "Add" in a test from depending on which kind was searched for.
            m_c->addWidget(0);
        }
        // The list is replaced as a whole, so the template holds exactly this one node. The
        // returned pointer is to the stored copy and not to the local `n`, so what a panel writes
        // through it is what the template holds.
        m_c->templ.edit().widgetLines = {n};
        return &m_c->templ.edit().widgetLines[0];
    }

    // Builds a table whose heads and footer cells are appended in step, so column i always has its
    // cell at index i. Titles A and B give two children and two footer cells titled "foot A" and
    // "foot B".
    static Node tableOf(const QStringList& titles) {
        Node table(QStringLiteral("tab"));
        table.type = QStringLiteral("table");
        for (const QString& t : titles) {
            const auto [head, cell] = headAndFooter<Node>(t);
            table.children << head;
            table.tableFooter << cell;
        }
        // Each style node carries its name as its type, which is how a test row's target such as
        // "footerStyle" refers to it. The order matters too: `columnEditor` reaches the header
        // style as `tableStyles[0]`.
        for (const char* style : {"headerStyle", "itemStyle", "footerStyle"}) {
            Node s(QString::fromLatin1(style));
            s.type = QString::fromLatin1(style);
            table.tableStyles << s;
        }
        return table;
    }

    // The node of `kind` the pane tests open: a table of three columns, an expand holding a text
    // (titled `innerTitle` when given), else the library's own.
    Node* openSample(const QString& templateType, const QString& kind, const QString& innerTitle = {}) {
        // The expand node is built even when another kind is asked for, which keeps the choice
        // below a single expression. Without an `innerTitle` the inner text's title stays unset
        // rather than becoming an empty string.
        Node expand(QStringLiteral("ex"));
        expand.type = QStringLiteral("expand");
        Node inner(QStringLiteral("inner"));
        inner.type = QStringLiteral("text");
        if (!innerTitle.isEmpty()) inner.title = innerTitle;
        expand.children = {inner};
        return kind == QLatin1String("table")    ? open(templateType, kind, tableOf({"S.No", "Item", "Qty"}))
               : kind == QLatin1String("expand") ? open(templateType, kind, expand)
                                                 : open(templateType, kind);
    }

    // The empty argument is the title callback, which most tests do not need; `rowV2Title` passes
    // its own. The panel gets no parent, so the caller owns it and must hold it in a unique_ptr or
    // give it a parent.
    QWidget* panelOf(Node* n) { return elementEditorV1(m_c, n, {}, nullptr); }

private Q_SLOTS:
    void init() {
        // The time scale is shared by the whole process. It is 0 while a test runs and `cleanup`
        // puts it back to 1.
        timing::setScale(0);
        Registry::instance().putPermanent<UserstateController>();
        // No question is answered and no dialog gives anything unless a test says otherwise.
        Registry::instance().lazyPut<InvoiceController>([] {
            auto* c = new InvoiceController;
            // These hooks replace the real dialogs with coroutines that finish at once. A refused
            // question and an empty head name both count as a dismissal, and the colour hook hands
            // back the colour it was given, so an unexpected call leaves the template as it was.
            c->confirm = [](QString) -> QCoro::Task<bool> { co_return false; };
            c->headDialog = [](QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
            c->colorDialog = [](QString current) -> QCoro::Task<QString> { co_return current; };
            return c;
        });
        // The registry keeps ownership of the controller made by the factory above. `m_c` is only
        // a shortcut to it and must not be deleted by a test.
        m_c = Registry::instance().find<InvoiceController>();
    }
    void cleanup() {
        // After the reset `m_c` points to nothing usable until the next `init`. The panels are
        // locals of the test functions, so they are already destroyed by the time the controller
        // goes.
        Registry::instance().reset();
        timing::setScale(1);
    }

    // The page marks are one row set of the kit, serving both generations' nodes.
    void pageMarks_data() {
        QTest::addColumn<bool>("secondGeneration");
        QTest::newRow("first generation") << false;
        QTest::newRow("second generation") << true;
    }
    void pageMarks() {
        // A template argument cannot come from a data column, so a bool chooses between the two
        // instantiations. The helper's QCOMPAREs return from the helper alone, which is enough
        // here because nothing follows the call.
        QFETCH(bool, secondGeneration);
        if (secondGeneration)
            checkPageMarks<TemplateWidgetModelV2>();
        else
            checkPageMarks<TemplateWidgetModel>();
    }

    void checkKeys_data() {
        // With false the rows have no column for a drop-down choice: template type, kind, target,
        // label and JSON key. The first row reads as follows: on a receipt, clicking "Text Bold"
        // of a text must flip `fullWidth`.
        addKeyColumns(false);
        const QString pos = QStringLiteral("InvoicePos");
        const QString page = QStringLiteral("Invoice");
        QTest::newRow("receipt text bold") << pos << "text"
                                           << ""
                                           << "Text Bold"
                                           << "fullWidth";
        QTest::newRow("receipt text underline") << pos << "text"
                                                << ""
                                                << "Under Line"
                                                << "bottomBorder";
        QTest::newRow("receipt text reverse") << pos << "text"
                                              << ""
                                              << "Reverse"
                                              << "leftBorder";
        QTest::newRow("receipt text turn") << pos << "text"
                                           << ""
                                           << "Turn 90"
                                           << "rightBorder";
        // The same caption can write different fields by template type. "Show Tax" is kept in
        // `topBorder` on a receipt table and in `bottomBorder` on a page table, so a row copied
        // from one type to the other needs its key checked.
        QTest::newRow("receipt table tax") << pos << "table"
                                           << ""
                                           << "Show Tax"
                                           << "topBorder";
        QTest::newRow("receipt table footer") << pos << "table"
                                              << ""
                                              << "Show Table Footer"
                                              << "fullHeight";
        // A filled target names a style inside the node. The control is then looked up under the
        // target and label together, and the key is read from that style, so "Text Bold" of the
        // footer is told apart from the same caption elsewhere.
        QTest::newRow("receipt footer bold") << pos << "table"
                                             << "footerStyle"
                                             << "Text Bold"
                                             << "fullWidth";
        QTest::newRow("receipt item separate") << pos << "table"
                                               << "itemStyle"
                                               << "Item Name Separated By Row"
                                               << "topBorder";
        QTest::newRow("receipt header arabic") << pos << "table"
                                               << "headerStyle"
                                               << "Enable Arabic"
                                               << "isArabic";
        QTest::newRow("page table tax") << page << "table"
                                        << ""
                                        << "Show Tax"
                                        << "bottomBorder";
        QTest::newRow("page table border") << page << "table"
                                           << ""
                                           << "Show Border"
                                           << "fullWidth";
        QTest::newRow("page item separate") << page << "table"
                                            << "itemStyle"
                                            << "Item Name Separate by line"
                                            << "fixed";
        QTest::newRow("page footer bold") << page << "table"
                                          << "footerStyle"
                                          << "Footer Bold"
                                          << "fullWidth";
        QTest::newRow("price code bold") << page << "priceCode"
                                         << ""
                                         << "Font Bold"
                                         << "fullWidth";
        QTest::newRow("gst value bold") << page << "gstPercentageBreakup"
                                        << "valueStyle"
                                        << "Font Bold"
                                        << "fullWidth";
        // Here `fixed` has its plain meaning, while the "page item separate" row above keeps the
        // item name's line break in the same field of a style node.
        QTest::newRow("container fixed") << page << "container"
                                         << ""
                                         << "Fixed"
                                         << "fixed";
        QTest::newRow("page barcode text") << page << "barcode"
                                           << ""
                                           << "Show Text"
                                           << "topBorder";
    }
    void checkKeys() {
        const auto [templateType, kind, target, label, pick, key] = keyRow(false);
        Node* n =
            kind == QLatin1String("table") ? open(templateType, kind, tableOf({"A", "B"})) : open(templateType, kind);
        // Guards against a kind that the library search in `open` did not find, since the test
        // would otherwise go on with some other element.
        QCOMPARE(n->type.value_or(QString()), kind);
        std::unique_ptr<QWidget> panel(panelOf(n));
        auto* box = panel->findChild<QCheckBox*>(controlName(target, label));
        QVERIFY2(box, qPrintable(controlName(target, label)));
        // The expected value is the opposite of what the box shows at first, so a row works
        // whatever the field's default is. For "Show Table Footer" the box is ticked while
        // `fullHeight` is unset, so one click must store false, not true.
        const bool was = box->isChecked();
        if (label == QLatin1String("Show Table Footer")) QVERIFY(was);  // ticked while unset
        box->click();
        // With an empty target `styleOf` gives the node itself, otherwise the named style. Reading
        // through JSON lets one line check a field whose name is known only from the data row.
        QCOMPARE(json(*styleOf(n, target)).value(key), QJsonValue(!was));
    }

    // The groups of the first generation's cards start closed.
    void groupsStartClosed_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("groups");
        // "Item style " ends in a space. Section names are compared exactly, so the space has to
        // stay here and in the list of groups that `screenshots` opens.
        const QStringList table{"Heading", "Table Style", "Header Style", "Item style ", "Footer Style", "Footer"};
        QTest::newRow("page table") << "Invoice"
                                    << "table" << table;
        QTest::newRow("receipt table") << "InvoicePos"
                                       << "table" << table;
        QTest::newRow("gst breakup") << "Invoice"
                                     << "gstPercentageBreakup" << QStringList{"Head Text Style", "Value Text Style"};
        QTest::newRow("page expand") << "Invoice"
                                     << "expand" << QStringList{"Expanded"};
        QTest::newRow("receipt expand") << "InvoicePos"
                                        << "expand" << QStringList{"Expanded"};
    }
    void groupsStartClosed() {
        QFETCH(QString, templateType);
        QFETCH(QString, kind);
        QFETCH(QStringList, groups);
        // This expand has no child, so its own group is the one section in the panel. A child's
        // panel could bring sections of its own and change the list of names compared below.
        Node expand(QStringLiteral("ex"));
        expand.type = QStringLiteral("expand");
        Node* n = kind == QLatin1String("table")    ? open(templateType, kind, tableOf({"A", "B"}))
                  : kind == QLatin1String("expand") ? open(templateType, kind, expand)
                                                    : open(templateType, kind);
        std::unique_ptr<QWidget> panel(panelOf(n));
        QStringList names;
        for (CollapsibleSection* s : panel->findChildren<CollapsibleSection*>()) {
            names << s->objectName();
            QVERIFY2(!s->isOpen(), qPrintable(s->objectName()));
        }
        // Both lists are sorted because the rows name the groups without promising the order in
        // which findChildren returns them. Comparing whole lists also makes an additional or
        // repeated section fail.
        names.sort();
        QStringList expected = groups;
        expected.sort();
        QCOMPARE(names, expected);
        panel->findChild<CollapsibleSection*>(groups.first())->header()->click();
        // The new panel is built before `reset` deletes the old one. The open state therefore
        // cannot live in the section widget alone; it has to be remembered outside the panel for
        // the next build to pick it up.
        panel.reset(panelOf(n));  // the same node rebuilt keeps it open
        QVERIFY(panel->findChild<CollapsibleSection*>(groups.first())->isOpen());
    }

    // The smaller points of the first generation: the GST card's stripe, the page container's
    // colour rows, two decimals on receipt pictures.
    void gstStripe() {
        Node* n = open(QStringLiteral("Invoice"), QStringLiteral("gstPercentageBreakup"));
        QWidget holder;
        QWidget* panel = panelOf(n);
        // The holder now owns the panel and deletes it on leaving the test, so the panel is kept
        // as a plain pointer here and not in a unique_ptr.
        panel->setParent(&holder);
        holder.resize(400, 700);
        panel->resize(400, 700);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        const QImage image = panel->grab().toImage();
        // At a width of 400 the stripe over the first 2 % covers about 8 pixels, so x = 1 lies
        // well inside it. Half the height keeps the sample away from the corners.
        QCOMPARE(image.pixelColor(1, image.height() / 2), QColor::fromRgba(0xFF004DBE));
    }

    void containerColourOrder_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<QStringList>("colours");
        // Both templates offer the same two colours in opposite order. The captions are matched
        // letter for letter, so "Boarder" must be spelled as the panel spells it.
        QTest::newRow("page") << "Invoice" << QStringList{"Boarder Color", "Fill Color"};
        QTest::newRow("receipt") << "InvoicePos" << QStringList{"Fill Color", "Boarder Color"};
    }
    void containerColourOrder() {
        QFETCH(QString, templateType);
        QFETCH(QStringList, colours);
        std::unique_ptr<QWidget> panel(panelOf(open(templateType, QStringLiteral("container"))));
        // The names are collected in layout order and cut down to those ending in " Color", so
        // other rows may be added or moved between them without touching this test.
        QStringList shown;
        for (const QString& name : layoutOrder(panel->layout()))
            if (name.endsWith(QLatin1String(" Color"))) shown << name;
        QCOMPARE(shown, colours);
    }

    void receiptImageDecimals() {
        Node* n = open(QStringLiteral("InvoicePos"), QStringLiteral("image"));
        // One size is set and the other unset to show both forms: 50 is written with two decimals
        // as "50.00", while an unset width reads "0.0" with one.
        n->height = 50;
        n->width.reset();
        std::unique_ptr<QWidget> panel(panelOf(n));
        QCOMPARE(field(panel.get(), QStringLiteral("Height"))->text(), QStringLiteral("50.00"));
        QCOMPARE(field(panel.get(), QStringLiteral("Width"))->text(), QStringLiteral("0.0"));
    }

    // Row V2's "Text" goes through the title action like every element's title.
    void rowV2Title() {
        Node* n = open(QStringLiteral("InvoicePos"), QStringLiteral("rowV2"));
        QStringList titles;
        // The editor is called directly because `panelOf` passes no title callback. The list must
        // hold exactly one entry afterwards, so a paste has to be reported once with the full text
        // and not piece by piece. `titles` comes before the panel, as the callback refers to it.
        std::unique_ptr<QWidget> panel(elementEditorV1(
            m_c, n, [&titles](const QString& t) { titles << t; }, nullptr));
        paste(field(panel.get(), QStringLiteral("Text")), QStringLiteral("Total"));
        QCOMPARE(titles, QStringList{QStringLiteral("Total")});
        // Each add button is a plus icon of 20 on the primary colour, 50 wide; no "+" text.
        for (const char* name : {"addTitle", "addValue"}) {
            auto* add = panel->findChild<IconButtonV2*>(QLatin1String(name));
            QVERIFY2(add, name);
            QCOMPARE(add->options().icon, IconKind::add);
            QCOMPARE(add->options().iconsize, 20);
            QVERIFY(add->options().title.isEmpty() && add->text().isEmpty());
            QCOMPARE(add->width(), 50);
            QCOMPARE(add->options().bgColor, ThemeHelper::primaryColor());
        }
    }

    void dropDownKeys_data() {
        // With true the rows gain the choice to pick, placed before the key. The stored value is
        // expected to be the caption of that choice itself, so "FontB" in the list is "FontB" in
        // the JSON.
        addKeyColumns(true);
        const QString pos = QStringLiteral("InvoicePos");
        const QString page = QStringLiteral("Invoice");
        QTest::newRow("receipt font type") << pos << "text"
                                           << ""
                                           << "Font Type"
                                           << "FontB"
                                           << "yAlignment";
        QTest::newRow("receipt alignment") << pos << "text"
                                           << ""
                                           << "Alignment"
                                           << "Right"
                                           << "color";
        QTest::newRow("receipt height") << pos << "text"
                                        << ""
                                        << "Height"
                                        << "Size2"
                                        << "textHeight";
        // "Type" is another caption whose field depends on the element: a receipt's QR code keeps
        // it in `textWidth`, and the page barcode further down keeps it in `color`.
        QTest::newRow("qr type") << pos << "qrcode"
                                 << ""
                                 << "Type"
                                 << "QRCorrection Q"
                                 << "textWidth";
        QTest::newRow("price code font style") << page << "priceCode"
                                               << ""
                                               << "Font Style"
                                               << "Italic"
                                               << "yAlignment";
        QTest::newRow("price code direction") << page << "priceCode"
                                              << ""
                                              << "Text TextDirection"
                                              << "RTL"
                                              << "boarderColor";
        QTest::newRow("price code align") << page << "priceCode"
                                          << ""
                                          << "Text Align"
                                          << "Right"
                                          << "xAlignment";
        QTest::newRow("price code font") << page << "priceCode"
                                         << ""
                                         << "Font"
                                         << "Default"
                                         << "fillColor";
        QTest::newRow("text font") << page << "text"
                                   << ""
                                   << "Font"
                                   << "Default"
                                   << "fillColor";
        QTest::newRow("page barcode type") << page << "barcode"
                                           << ""
                                           << "Type"
                                           << "GS128"
                                           << "color";
        // The breakup's own fields lay out its list of rate blocks, the value style's each line.
        QTest::newRow("gst list y") << page << "gstPercentageBreakup"
                                    << ""
                                    << "Y-Axis"
                                    << "End"
                                    << "yAlignment";
        QTest::newRow("gst list x") << page << "gstPercentageBreakup"
                                    << ""
                                    << "X-Axis"
                                    << "Stretch"
                                    << "xAlignment";
        // This row and "gst list x" share the label and the key `xAlignment`. Only the target
        // differs, so one writes the breakup node and the other its value style.
        QTest::newRow("gst line x") << page << "gstPercentageBreakup"
                                    << "valueStyle"
                                    << "X-Axis"
                                    << "SpaceBetween"
                                    << "xAlignment";
        QTest::newRow("gst line y") << page << "gstPercentageBreakup"
                                    << "valueStyle"
                                    << "Y-Axis"
                                    << "End"
                                    << "yAlignment";
    }
    void dropDownKeys() {
        const auto [templateType, kind, target, label, pick, key] = keyRow(true);
        Node* n = open(templateType, kind);
        std::unique_ptr<QWidget> panel(panelOf(n));
        QComboBox* box = combo(panel.get(), controlName(target, label));
        QVERIFY2(box, qPrintable(controlName(target, label)));
        // Taken after the panel is built and before the pick, so a difference found later comes
        // from the pick alone.
        const QJsonObject before = json(*n);
        choose(box, pick);
        // The checks inside `choose` return only from that helper. Without this line a failed pick
        // would run on and add a second, misleading failure about the stored value.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(json(*styleOf(n, target)).value(key).toString(), pick);
        if (!target.isEmpty()) QCOMPARE(json(*n).value(key), before.value(key));  // the node's own field stays
    }

    // Without a value style the line alignment shows no choice and a pick stores nothing.
    void gstWithoutValueStyle() {
        Node* n = open(QStringLiteral("Invoice"), QStringLiteral("gstPercentageBreakup"));
        // The library's breakup comes with a value style, so it is taken out before the panel is
        // built. `before` is read after the removal, which makes the comparison below cover the
        // pick and not the removal.
        n->tableStyles.removeIf([](const Node& s) { return s.type == QStringLiteral("valueStyle"); });
        const QJsonObject before = json(*n);
        std::unique_ptr<QWidget> panel(panelOf(n));
        QComboBox* line = combo(panel.get(), QStringLiteral("valueStyle/X-Axis"));
        QVERIFY(line);
        // An index of -1 means that nothing is selected. The control is still there and usable, so
        // the pick of "End" goes through the same path as usual but has no style to write to.
        QCOMPARE(line->currentIndex(), -1);
        choose(line, QStringLiteral("End"));
        QCOMPARE(json(*n), before);
        // The breakup's own "X-Axis" box must be untouched by the pick: it still shows the node's
        // "Center" and not the "End" chosen for the lines.
        QCOMPARE(combo(panel.get(), QStringLiteral("X-Axis"))->currentText(), QStringLiteral("Center"));
    }

    // The breakup as its panel sets it up, printed by the document engine and read back by
    // pdftotext: LGST halves rate and amount into an SGST and a CGST line, IGST keeps one line.
    void gstBreakupPrinted_data() {
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("expected");
        // The sale has 54.00 and 36.00 of tax at 18 %, together 90.00. LGST splits that into two
        // lines of 9.0 % and 45.00 each, with ":" after the head and "/=" after the amount as
        // typed into the panel.
        QTest::newRow("LGST") << "LGST"
                              << "SGST @9.0%:45.00/= CGST @9.0%:45.00/=";
        // The engine leaves the head suffix off the IGST label, as the printed documents always had it.
        QTest::newRow("IGST") << "IGST"
                              << "IGST @18.0%90.00/=";
    }
    void gstBreakupPrinted() {
        QFETCH(QString, treatment);
        QFETCH(QString, expected);
        Node* n = open(QStringLiteral("Invoice"), QStringLiteral("gstPercentageBreakup"));
        std::unique_ptr<QWidget> panel(panelOf(n));
        // The two suffix fields have no label, so their object names end right after the slash
        // that normally parts the style from the label.
        paste(field(panel.get(), QStringLiteral("titleStyle/")), QStringLiteral(":"));
        paste(field(panel.get(), QStringLiteral("valueStyle/")), QStringLiteral("/="));
        choose(combo(panel.get(), QStringLiteral("valueStyle/X-Axis")), QStringLiteral("Start"));
        choose(combo(panel.get(), QStringLiteral("Y-Axis")), QStringLiteral("Start"));
        // The node is checked before anything is printed, so a panel that failed to store its
        // values shows up here and not as a puzzling difference in the printed text.
        QCOMPARE(styleOf(n, QStringLiteral("titleStyle"))->value, std::optional<QString>(QStringLiteral(":")));
        QCOMPARE(styleOf(n, QStringLiteral("valueStyle"))->xAlignment, std::optional<QString>(QStringLiteral("Start")));
        // Giving the same rate in two amounts also checks that the engine adds them up: two
        // separate blocks of 54 and 36 would not match the single 90.00 in the expected text.
        const SaleModel sale =
            test::engine::saleWithOneGstRate(treatment, 18, {54.0, 36.0});  // one rate in two summary lines
        const auto printed = test::engine::print(m_c->templ.value(), sale);
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        test::pdfprobe::Probe probe;
        // The template holds nothing but the breakup, so page one's text is the breakup and the
        // page number. `simplified` turns line breaks and runs of spaces into single spaces, and a
        // document without pages gives an empty string that fails the comparison.
        QString shown = test::engine::pageTexts(probe, printed.bytes).value(0).simplified();
        // Takes the page number off the end together with the space before it, which leaves just
        // the breakup. The `$` keeps the pattern from matching anywhere but at the end.
        shown.remove(QRegularExpression(QStringLiteral("\\s*Page 1 of 1$")));
        QCOMPARE(shown, expected);
    }

    // A receipt barcode's "Font" and "Alignment" share `color`: the last choice is what is stored.
    void barcodeSharedField() {
        Node* n = open(QStringLiteral("InvoicePos"), QStringLiteral("barcode"));
        std::unique_ptr<QWidget> panel(panelOf(n));
        choose(combo(panel.get(), QStringLiteral("Font")), QStringLiteral("FontC"));
        QCOMPARE(n->color, std::optional<QString>(QStringLiteral("FontC")));
        choose(combo(panel.get(), QStringLiteral("Alignment")), QStringLiteral("Center"));
        QCOMPARE(n->color, std::optional<QString>(QStringLiteral("Center")));
        // A fresh panel reads the shared field with no memory of the clicks. The stored "Center"
        // matches an entry of "Alignment", so that box can show it.
        panel.reset(panelOf(n));
        QCOMPARE(combo(panel.get(), QStringLiteral("Alignment"))->currentText(), QStringLiteral("Center"));
        QCOMPARE(combo(panel.get(), QStringLiteral("Font"))->currentIndex(), -1);  // "Center" is no font
    }

    // A text's "Value" shows what the node holds: a listed placeholder by its caption, anything else
    // (a caption written around a placeholder, plain words) as it is stored.
    void valueShown_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<QString>("value");  // unset when empty
        QTest::addColumn<QString>("shown");
        // Both template types get the same four cases, eight rows in all. The type becomes part of
        // the row name, as in "InvoicePos unset", which keeps the names distinct.
        for (const char* type : {"Invoice", "InvoicePos"}) {
            const QString t = QString::fromLatin1(type);
            QTest::addRow("%s listed placeholder", type) << t << "$invoiceNumber"
                                                         << "Invoice Number";
            QTest::addRow("%s caption and placeholder", type) << t << "Bill No: $invoiceNumber"
                                                              << "Bill No: $invoiceNumber";
            QTest::addRow("%s plain words", type) << t << "Thank you, visit again"
                                                  << "Thank you, visit again";
            QTest::addRow("%s unset", type) << t << ""
                                            << "";
        }
    }
    void valueShown() {
        QFETCH(QString, templateType);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        Node text(QStringLiteral("bill"));
        text.type = QStringLiteral("text");
        // An empty column leaves the value unset instead of storing an empty string. The
        // comparison after the panel is built reads an unset value as empty too, so it fits both
        // cases.
        if (!value.isEmpty()) text.value = value;
        Node* n = open(templateType, QStringLiteral("text"), text);
        std::unique_ptr<QWidget> panel(panelOf(n));
        // The search box is looked up inside the "Value" row because its own name, "search", says
        // nothing about which row it belongs to.
        auto* search = panel->findChild<QWidget*>(QStringLiteral("Value"))
                           ->findChild<studios_kit::ValueDropDownSearch*>(QStringLiteral("search"));
        QVERIFY(search);
        QCOMPARE(search->lineEdit()->text(), shown);
        QCOMPARE(n->value.value_or(QString()), value);  // showing it changes nothing
        // A pick from the list still replaces it.
        QTest::keyClick(search->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        // The select-all before this makes the first key replace the shown text, so the
        // suggestions answer to "Customer Name" alone and not to that text added to the old value.
        QTest::keyClicks(search->lineEdit(), QStringLiteral("Customer Name"));
        QVERIFY(!search->suggestions().isEmpty());
        // Copied before the choice is made, since choosing may change the suggestions. What must
        // end up in the node is the suggestion's value, which can differ from the caption shown
        // for it.
        const QString picked = search->suggestions().first().value;
        search->choose(0);
        QCOMPARE(n->value, std::optional<QString>(picked));
    }

    void numbers_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("stored");
        // "12." is what the field holds halfway through typing a decimal. It must already count as
        // 12 and not be refused or stored as nothing.
        QTest::newRow("font size trailing point") << "priceCode"
                                                  << "Font size"
                                                  << "12."
                                                  << "Size" << QJsonValue(12.0);
        QTest::newRow("letter spacing") << "priceCode"
                                        << "Letter Spacing"
                                        << "1.5"
                                        << "topMargin" << QJsonValue(1.5);
        // Undefined marks a text that must not be stored. Flex takes whole numbers, so "2.5"
        // leaves the field as it was, while "3" in the next row is written.
        QTest::newRow("flex fraction") << "flexible"
                                       << "Flex"
                                       << "2.5"
                                       << "flex" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("flex whole") << "flexible"
                                    << "Flex"
                                    << "3"
                                    << "flex" << QJsonValue(3);
        // The rotation's angle has no field of its own name; it is kept in `borderRadius`.
        QTest::newRow("rotation angle") << "rotation"
                                        << "Angle"
                                        << "45"
                                        << "borderRadius" << QJsonValue(45.0);
    }
    void numbers() {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QJsonValue, stored);
        Node* n = open(QStringLiteral("Invoice"), kind);
        const QJsonValue before = json(*n).value(key);
        std::unique_ptr<QWidget> panel(panelOf(n));
        QLineEdit* edit = field(panel.get(), label);
        QVERIFY2(edit, qPrintable(label));
        paste(edit, typed);
        // For a refused text the expected value is the one read before the panel was built. If the
        // key was not in the JSON then, both sides are undefined and the comparison still holds.
        QCOMPARE(json(*n).value(key), stored.isUndefined() ? before : stored);
    }

    // The column editors of both kinds: which field "Text Align" and "Width" write.
    void columnEditor_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<QString>("alignKey");
        QTest::addColumn<QString>("widthKey");
        // A page column aligns through `xAlignment` and takes its width as `width`. A receipt
        // column keeps the alignment in `color` and its width in `flex`, although both editors
        // show the same captions.
        QTest::newRow("page") << "Invoice"
                              << "xAlignment"
                              << "width";
        QTest::newRow("receipt") << "InvoicePos"
                                 << "color"
                                 << "flex";
    }
    void columnEditor() {
        QFETCH(QString, templateType);
        QFETCH(QString, alignKey);
        QFETCH(QString, widthKey);
        // The kind is left empty because `open` uses a given node as it is and does not search the
        // library.
        Node* table = open(templateType, {}, tableOf({"A", "B"}));
        std::unique_ptr<QWidget> panel(panelOf(table));
        // Each column has its own card, named "head" and its index. The controls are looked up
        // inside the card because their captions repeat from one column to the next.
        QWidget* card = panel->findChild<QWidget*>(QStringLiteral("head0"));
        QVERIFY(card);
        QCOMPARE(combo(card, QStringLiteral("Text Align"))->currentText(), QStringLiteral("Center"));
        choose(combo(card, QStringLiteral("Text Align")), QStringLiteral("Right"));
        QCOMPARE(json(table->children[0]).value(alignKey).toString(), QStringLiteral("Right"));
        QLineEdit* width = field(card, QStringLiteral("Width"));
        // A 100 × 30 box beside its caption, on the line of "Remove".
        QCOMPARE(width->size(), QSize(100, 30));
        auto* caption = card->findChild<QWidget*>(QStringLiteral("Width"))->findChild<QLabel*>();
        auto* remove = card->findChild<QPushButton*>(QStringLiteral("removeColumn"));
        QVERIFY(caption && remove);
        // Positions mean something only once the layout has run, so the closed group is opened and
        // the panel shown before the caption, the box and the button are compared.
        panel->findChild<CollapsibleSection*>(QStringLiteral("Heading"))->setOpen(true);
        panel->resize(420, 900);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        // Gives the middle of a widget in the card's coordinates, so widgets with different
        // parents can be compared. The tolerance of 20 is less than the box's height of 30, so
        // they must share a line but need not be centred on each other exactly.
        const auto midY = [card](QWidget* w) { return w->mapTo(card, w->rect().center()).y(); };
        QVERIFY(caption->mapTo(card, QPoint()).x() < width->mapTo(card, QPoint()).x());
        QVERIFY(qAbs(midY(width) - midY(remove)) < 20);
        width->insert(QStringLiteral("3"));
        QCOMPARE(json(table->children[0]).value(widthKey).toDouble(), 3.0);
        QVERIFY(!card->findChild<QWidget*>(QStringLiteral("Title Arabic")));
        // Index 0 is the header style made by `tableOf`. The panel already built has no Arabic
        // title field, so a new one is needed to show it; looking in "head1" also proves that the
        // switch reaches more than the first column.
        table->tableStyles[0].isArabic = true;
        panel.reset(panelOf(table));
        QVERIFY(
            panel->findChild<QWidget*>(QStringLiteral("head1"))->findChild<QWidget*>(QStringLiteral("Title Arabic")));
    }

    // Removing the second of four columns takes its footer cell, so each footer stays under its column.
    void removeColumn() {
        Node* table = open(QStringLiteral("InvoicePos"), {}, tableOf({"A", "B", "C", "D"}));
        // The table is selected first so that the later check can tell that removing a column does
        // not take the selection away from it.
        m_c->selectNode(QStringLiteral("tab"));
        // The question is answered with yes only if its wording is exactly this. A changed text
        // counts as no, the column stays, and the wait below runs out.
        m_c->confirm = [](QString message) -> QCoro::Task<bool> {
            co_return message == QLatin1String("Do you really want to delete?");
        };
        std::unique_ptr<QWidget> panel(panelOf(table));
        panel->findChild<QWidget*>(QStringLiteral("head1"))
            ->findChild<QPushButton*>(QStringLiteral("removeColumn"))
            ->click();
        // The removal goes on in a coroutine after the click, so the test waits for it. The table
        // is found again by id each time instead of through `table`, which may no longer point to
        // the stored node.
        QTRY_COMPARE(titlesOf(m_c->findNode(QStringLiteral("tab"))->children), (QStringList{"A", "C", "D"}));
        QCOMPARE(titlesOf(m_c->findNode(QStringLiteral("tab"))->tableFooter),
                 (QStringList{"foot A", "foot C", "foot D"}));
        QCOMPARE(m_c->selectedId.value(), QStringLiteral("tab"));
        // Of the three columns left, the first is moved to 3, one past the last index, and ends up
        // last: A, C, D becomes C, D, A. The footer cells must make the same move.
        QVERIFY(m_c->moveTableColumn(*m_c->findNode(QStringLiteral("tab")), 0, 3));
        QCOMPARE(titlesOf(m_c->findNode(QStringLiteral("tab"))->children), (QStringList{"C", "D", "A"}));
        QCOMPARE(titlesOf(m_c->findNode(QStringLiteral("tab"))->tableFooter),
                 (QStringList{"foot C", "foot D", "foot A"}));
    }

    void addHead_data() {
        QTest::addColumn<bool>("added");
        QTest::newRow("Add") << true;
        QTest::newRow("dismissed") << false;
    }
    void addHead() {
        QFETCH(bool, added);
        Node* table = open(QStringLiteral("InvoicePos"), {}, tableOf({"A"}));
        // The name is handed over only under the expected dialog caption. A different caption acts
        // like a dismissal, so the "Add" row would then fail for want of a second column.
        m_c->headDialog = [added](QString caption) -> QCoro::Task<std::optional<QString>> {
            if (!added || caption != QLatin1String("Add new Head")) co_return std::nullopt;
            co_return QStringLiteral("New");
        };
        std::unique_ptr<QWidget> panel(panelOf(table));
        panel->findChild<QPushButton*>(QStringLiteral("addHeading"))->click();
        QTRY_COMPARE(m_c->selectedLibraryIndex.value(), 0);  // however the dialog closed
        const Node* t = m_c->findNode(QStringLiteral("tab"));
        QCOMPARE(titlesOf(t->children), added ? (QStringList{"A", "New"}) : QStringList{"A"});
        // Heads and footer cells must stay equal in number either way: two of each after "Add" and
        // still one of each after a dismissal.
        QCOMPARE(t->tableFooter.size(), t->children.size());
        if (added) QCOMPARE(t->tableFooter.last().type, std::optional<QString>(QStringLiteral("text")));
        // A later library "Add" makes the chosen kind (0: a text), never a stray column.
        m_c->addTopLevelNode();
        QCOMPARE(m_c->templ.value().widgetLines.last().type, std::optional<QString>(QStringLiteral("text")));
    }

    // "expand": "ADD NEW" makes the library's kind (a text), then the child's own panel edits it;
    // "Remove" takes the node and its child without a question.
    void expanded_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<bool>("dismissed");  // the "Add new item" dialog closed without "Add" first
        QTest::newRow("page") << "Invoice" << false;
        QTest::newRow("receipt") << "InvoicePos" << false;
        QTest::newRow("page dismissed first") << "Invoice" << true;
    }
    void expanded() {
        QFETCH(QString, templateType);
        QFETCH(bool, dismissed);
        // Unlike the head dialog, "Add new item" is not replaced by a hook here. It opens on the
        // app's navigation, so a real host window has to exist before the button is clicked.
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("Home")));
        Node e(QStringLiteral("ex"));
        e.type = QStringLiteral("expand");
        Node* n = open(templateType, {}, e);
        // Any question fails the test. The failure is recorded by calling qFail directly, because
        // the QFAIL macro ends in a plain return and that is not allowed in a coroutine.
        m_c->confirm = [](QString) -> QCoro::Task<bool> {
            QTest::qFail("asked", __FILE__, __LINE__);
            co_return true;
        };
        std::unique_ptr<QWidget> panel(panelOf(n));
        // No card and no heading row: only the group, with a thin grey line at the left.
        QVERIFY(!panel->findChild<QLabel*>(QStringLiteral("elementHeading")));
        QVERIFY(!panel->findChild<QAbstractButton*>(QStringLiteral("removeElement")));
        QVERIFY(panel->styleSheet().contains(QStringLiteral("border-left: 1px")));
        // The group starts closed.
        auto* group = panel->findChild<CollapsibleSection*>(QStringLiteral("Expanded"));
        QVERIFY(group && !group->isOpen());
        // "ADD NEW" opens "Add new item" with a lone "Add" (no tiles).
        auto openDialog = [&]() -> QWidget* {
            // The panel is captured by reference, so the same lambda can open the dialog a second
            // time after it was dismissed.
            panel->findChild<QPushButton*>(QStringLiteral("addChild"))->click();
            QWidget* dialog = nullptr;
            // The wait sits in an inner lambda that returns nothing, because QTRY_VERIFY leaves
            // through a bare return when it times out. The failure is then on record, and the
            // caller also checks for a null dialog.
            [&] {
                QTRY_VERIFY((dialog = window.host()->findChild<QWidget*>(QStringLiteral("addItemDialog"))) &&
                            dialog->isVisible());
            }();
            return dialog;
        };
        QWidget* dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->findChildren<QLabel*>().size() >= 1);
        QCOMPARE(dialog->findChildren<QLabel*>().first()->text(), QStringLiteral("Add new item"));
        // Exactly one button is allowed, so a tile or a close button added to the dialog would
        // fail here.
        QCOMPARE(dialog->findChildren<QAbstractButton*>().size(), 1);
        // Going back closes the dialog without a choice. The node must still be without children,
        // and the button must be able to open the dialog again, so an abandoned first attempt may
        // not block the second.
        if (dismissed) {
            QVERIFY(window.nav()->back());
            QTRY_VERIFY(!window.nav()->isDialogOnTop());
            QCOMPARE(m_c->findNode(QStringLiteral("ex"))->children.size(), 0);
            dialog = openDialog();
            QVERIFY(dialog);
        }
        dialog->findChild<QAbstractButton*>(QStringLiteral("addItemButton"))->click();
        QTRY_VERIFY(!window.nav()->isDialogOnTop());
        // Fetched again because adding the child changes the template, and the pointer from `open`
        // need not survive that.
        n = m_c->findNode(QStringLiteral("ex"));
        QCOMPARE(n->children.size(), 1);
        QCOMPARE(n->children[0].type, std::optional<QString>(QStringLiteral("text")));
        panel.reset(panelOf(n));
        // The child's panel has the same object name as any other element panel, so it is looked
        // up inside the "expanded" holder.
        QWidget* child =
            panel->findChild<QWidget*>(QStringLiteral("expanded"))->findChild<QWidget*>(QStringLiteral("elementPanel"));
        QVERIFY(child);
        paste(field(child, QStringLiteral("title")), QStringLiteral("Inside"));
        QCOMPARE(m_c->findNode(QStringLiteral("ex"))->children[0].title,
                 std::optional<QString>(QStringLiteral("Inside")));
        panel->findChild<QPushButton*>(QStringLiteral("removeExpanded"))->click();
        // Checked at once and without waiting: as no question is asked, the removal is finished
        // when the click returns. From here on `n` points to a node that no longer exists.
        QVERIFY(!m_c->findNode(QStringLiteral("ex")));
        QVERIFY(m_c->templ.value().widgetLines.isEmpty());
    }

    // A sentence typed key by key into every text field of a panel in the properties pane: every
    // write redraws the studio, and the field being typed in keeps the focus and every key (it used
    // to keep the first key only); the template holds the sentence.
    void typingKeepsEveryKey_data() { screenshots_data(); }
    void typingKeepsEveryKey() {
        QFETCH(QString, templateType);
        QFETCH(QString, kind);
        Node* n = openSample(templateType, kind);
        // The id is copied now because the pane is told what to show by id, and the typing below
        // keeps rewriting the template that `n` points into.
        const QString id = n->id.value_or(QString());
        QScrollArea area;
        auto* host = new AppDesign;
        showPane(area, host, QSize(420, 768));
        // Key presses and focus need an active window, so merely showing the pane is not enough
        // for a test about keeping the focus.
        area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        m_c->selectNode(id);
        QWidget* card = nullptr;  // "expand" has no heading row
        QTRY_VERIFY(!host->showsPlaceholder() && (card = host->findChild<QWidget*>(QStringLiteral("elementPanel"))) &&
                    card->isVisible());
        // The panel is passed as a function and not as a pointer, because a redraw may replace the
        // widget and the typing has to go on with the one shown at that moment.
        typeIntoEveryTextField(
            area, [host] { return host->findChild<QWidget*>(QStringLiteral("elementPanel")); },
            [this] {
                QString out;
                // The JSON of all top-level nodes is joined into one string, so the typed sentence
                // can be searched for without knowing which field of which node the text box
                // writes.
                for (const Node& node : m_c->templ.value().widgetLines)
                    out += QString::fromUtf8(templateWidgetModelToJson(node));
                return out;
            });
    }

    void screenshots_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<QString>("kind");
        // These kinds serve `typingKeepsEveryKey` as well, so an entry added here also adds a
        // typing run. There are 11 page rows and 10 receipt rows.
        for (const char* k : {"text", "priceCode", "rotation", "container", "flexible", "table", "qrcode", "icon",
                              "barcode", "horizontalLine", "gstPercentageBreakup"})
            QTest::newRow(qPrintable(QStringLiteral("page ") + QLatin1String(k))) << "Invoice" << k;
        for (const char* k :
             {"text", "posColumn", "rowV2", "row", "table", "qrcode", "image", "barcode", "horizontalLine", "expand"})
            QTest::newRow(qPrintable(QStringLiteral("receipt ") + QLatin1String(k))) << "InvoicePos" << k;
    }
    void screenshots() {
        QFETCH(QString, templateType);
        QFETCH(QString, kind);
        Node* n = openSample(templateType, kind, QStringLiteral("Inside"));
        QCOMPARE(n->type.value_or(QString()), kind);
        const QString id = n->id.value_or(QString());
        // The sizes are those of the whole window, and the pane takes three tenths of the width:
        // 409 of 1366 and 307 of 1024 in whole numbers. Each round builds its own scroll area and
        // pane, so nothing is carried over from the first size.
        for (const QSize size : {QSize(1366, 768), QSize(1024, 700)}) {
            QScrollArea area;
            auto* host = new AppDesign;
            showPane(area, host, QSize(size.width() * 3 / 10, size.height()));
            m_c->selectNode(id);
            QTRY_VERIFY(!host->showsPlaceholder() && host->findChild<QWidget*>(QStringLiteral("elementPanel")));
            // A card: its stripe over the first 2 %, then the pane colour (a table's at 60 % when light).
            if (kind != QLatin1String("expand")) {
                const QString sheet = host->findChild<QWidget*>(QStringLiteral("elementPanel"))->styleSheet();
                // The space after 0.02 belongs to the searched text. Without it a stop such as
                // 0.025 would match as well.
                QVERIFY2(sheet.contains(QStringLiteral("stop:0.02 ")), qPrintable(sheet));
                // Translucency is expected for a table in the light theme and for no other
                // combination. In "#99ffffff" the leading pair is the opacity: hex 99 is 153, and
                // 153 of 255 is 60 %.
                const bool translucent = kind == QLatin1String("table") && getThemeStatus();
                QCOMPARE(sheet.contains(QStringLiteral("#99ffffff")), translucent);
            }
            // Template type, kind and size all go into the file name, so the two rounds and the
            // two template types do not overwrite each other's pictures.
            const QString file = panelShotFile(QStringLiteral("invoice_studio"), templateType, kind, size);
            QVERIFY2(test::grabSettled(&area).save(file), qPrintable(file));
            if (kind == QLatin1String("table") && size.width() == 1366)  // the same with groups opened
                saveWithGroupsOpened(area, host, {"Heading", "Table Style", "Item style "}, file);
        }
    }
};

// The moc output included after this line needs the full definition of the class, because the
// class with its Q_OBJECT is in this source file and not in a header. That include has to stay
// below the class.
KEMORA_TEST_MAIN(TestInvoiceStudioPanels)

}  // namespace tst_invoice_studio_panels

#include "tst_invoice_studio_panels.moc"
