// The studio's panes on their own in a shown window: the tree's entries by kind (highlight, empty
// kinds, "expand" blocks), the right-button menu by kind and buffer, a drop's reorder, removing with
// and without the question, the properties pulse, and the settings dialog's fields as typed.
#include "app/modules/studios/invoice_studio/widgets/design_settings_view.h"
#include "app/modules/studios/invoice_studio/widgets/properties_pane.h"
#include "app/modules/studios/invoice_studio/widgets/tree_pane.h"
#include "app/modules/studios/kit/bindings/invoice_editor_binding.h"
#include "app/modules/studios/kit/views/invoice_view.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/modules/studios/kit/widgets/studio_preview.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>

namespace tst_invoice_studio_panes {

using namespace kemora;
using namespace kemora::invoice_studio;
namespace engine = kemora::test::engine;

namespace {

TemplateWidgetModel node(const char* type, const QString& id, QList<TemplateWidgetModel> kids = {}) {
    TemplateWidgetModel n(id);
    n.type = QString::fromLatin1(type);
    n.children = std::move(kids);
    return n;
}

// The entries of the open menu, read when it shows, then closed without a choice.
QStringList menuEntriesOn(QWidget* entry) {
    QStringList seen;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) seen << a->text();
            menu->close();
        }
    });
    QTest::mouseClick(entry, Qt::RightButton, {}, QPoint(20, entry->height() / 2));
    return seen;
}

}  // namespace

class TestInvoiceStudioPanes : public QObject {
    Q_OBJECT

    test::HostWindow m_window;
    InvoiceController* m_c = nullptr;
    UserstateController* m_session = nullptr;

    QWidget* show(QWidget* pane) {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        v->addWidget(pane);
        fire(m_window.nav()->push([page] { return page; }));
        [&] { QTRY_VERIFY(pane->isVisible()); }();
        return pane;
    }
    void edit(const TemplateModel& t) { m_c->readArguments({true, QVariant::fromValue(t), QVariant()}); }

private Q_SLOTS:
    void init() {
        timing::setScale(0);
        m_session = Registry::instance().putPermanent<UserstateController>();
        m_session->copiedNode.set({});
        QVERIFY(m_window.open(QStringLiteral("Home")));
        Registry::instance().lazyPut<InvoiceController>(&InvoiceEditorBinding::build);
        m_c = Registry::instance().find<InvoiceController>();
    }
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        timing::setScale(1);
    }

    // An opened "Expanded" entry embeds its first child's own panel (a receipt's only on "InvoicePos"
    // templates); the panel's title field stores the child's title.
    void expandEmbedsPanel_data() {
        QTest::addColumn<QString>("templateType");
        QTest::addColumn<bool>("receiptPanel");
        QTest::newRow("invoice") << "Invoice" << false;
        QTest::newRow("receipt") << "InvoicePos" << true;
        QTest::newRow("kitchen receipt") << "KotPos" << false;
    }
    void expandEmbedsPanel() {
        QFETCH(QString, templateType);
        QFETCH(bool, receiptPanel);
        TemplateModel t =
            engine::templ(templateType, receiptPanel || templateType == QLatin1String("KotPos") ? "Roll80" : "A4",
                          {node("expand", "exp", {node("text", "inside")})});
        edit(t);
        auto* tree = new WindowAppBar({});
        show(tree);
        QAbstractButton* section = nullptr;
        QTRY_VERIFY((section = test::shown<QAbstractButton>(tree, "section_exp")));
        QTest::mouseClick(section, Qt::LeftButton);
        QWidget* embedded = nullptr;
        QTRY_VERIFY((embedded = test::shown<QWidget>(tree, "expandPanel_exp")));
        auto* heading = embedded->findChild<QLabel*>(QStringLiteral("elementHeading"));
        QVERIFY(heading);
        QCOMPARE(heading->text(), QStringLiteral("   Text"));
        // A receipt text has the printer's sizes; a page text its font size.
        QCOMPARE(embedded->findChild<QWidget*>(QStringLiteral("Height")) != nullptr, receiptPanel);
        QCOMPARE(embedded->findChild<QWidget*>(QStringLiteral("Font size")) != nullptr, !receiptPanel);
        QLineEdit* title =
            embedded->findChild<QWidget*>(QStringLiteral("title"))->findChild<QLineEdit*>(QStringLiteral("field"));
        QTest::keyClicks(title, QStringLiteral("Hi"));
        QCOMPARE(m_c->findNode("inside")->title, std::optional<QString>(QStringLiteral("Hi")));
        QWidget* shot = tree->window();
        shot->resize(410, 768);
        QVERIFY(test::grabSettled(shot).save(test::screenshotDir() + QStringLiteral("/invoice_studio_tree_expand_") +
                                             templateType + QStringLiteral(".png")));
    }

    // Entry lines by kind: parents hold their children, a container only its first; "expand" has no
    // line of its own; an unknown kind takes its place without showing; a tax table is not highlighted.
    void entriesByKind() {
        TemplateWidgetModel box = node("container", "box", {node("text", "first"), node("text", "second")});
        TemplateWidgetModel expand = node("expand", "exp", {node("text", "inside")});
        TemplateModel t = engine::templ("Invoice", "A4",
                                        {node("column", "col", {node("text", "t1")}), box, expand,
                                         node("mystery", "odd"), node("taxTable", "tax")});
        edit(t);
        auto* tree = new WindowAppBar({});
        show(tree);
        QTRY_VERIFY(tree->entryOf("col"));
        QVERIFY(tree->entryOf("box") && tree->entryOf("first"));
        QVERIFY(!tree->entryOf("second"));  // a single-child parent draws its first child only
        QVERIFY(!tree->entryOf("exp"));     // no line, no handle
        QVERIFY(tree->findChild<QWidget*>("node_odd"));
        QCOMPARE(tree->findChild<QWidget*>("node_odd")->height(), 0);
        QVERIFY(!test::shown<QAbstractButton>(tree, "addChild_box"));  // the container has its child
        QVERIFY(test::shown<QAbstractButton>(tree, "remove_box"));
        QCOMPARE(test::shown<QAbstractButton>(tree, "remove_box")->text(), QStringLiteral("Remove"));
        QVERIFY(!test::shown<QAbstractButton>(tree, "remove_box")->icon().isNull());  // the red cross
        QVERIFY(!tree->findChild<QAbstractButton*>("remove_t1"));  // leaves go from the property panel

        // A tap on a line selects; the tax table keeps its plain background, a text gets the highlight.
        QTest::mouseClick(tree->entryOf("tax"), Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(m_c->selectedId.value(), QStringLiteral("tax"));
        QVERIFY(test::queuedEventsHandled());  // the tree redrawn for the selection
        const QImage plain = tree->entryOf("tax")->grab().toImage();
        QTest::mouseClick(tree->entryOf("first"), Qt::LeftButton, {}, QPoint(40, 10));
        QCOMPARE(m_c->selectedId.value(), QStringLiteral("first"));
        QVERIFY(test::queuedEventsHandled());
        const QImage lit = tree->entryOf("first")->grab().toImage();
        const QPoint inside(lit.width() / 2, 3);
        QVERIFY(plain.pixelColor(inside) != lit.pixelColor(inside));
        QCOMPARE(plain.pixelColor(inside), QColor::fromRgba(0xFFEBECF1));

        // "expand": opened, its flex; a click in it selects nothing; "Remove" goes without a question.
        // The tree rebuilt for the selection shows its new lines on a later queued call of their own.
        QAbstractButton* section = nullptr;
        QTRY_VERIFY((section = test::shown<QAbstractButton>(tree, "section_exp")));
        QTest::mouseClick(section, Qt::LeftButton);
        QLineEdit* flex = nullptr;
        QTRY_VERIFY((flex = test::shown<QLineEdit>(tree, "flex_exp")));
        QCOMPARE(flex->text(), QStringLiteral("1"));
        QTest::keyClicks(flex, QStringLiteral("3"));
        QCOMPARE(m_c->findNode("exp")->flex, std::optional<qint64>(13));
        QTest::mouseClick(test::shown<QAbstractButton>(tree, "remove_exp"), Qt::LeftButton);
        QVERIFY(!m_c->findNode("exp"));
        QVERIFY(!m_window.nav()->isDialogOnTop());
        QCOMPARE(m_c->selectedId.value(), QString());

        // A parent's "Remove" asks: "No" keeps it, "Yes" removes it with its subtree.
        QTRY_VERIFY(test::shown<QAbstractButton>(tree, "remove_box"));
        QTest::mouseClick(test::shown<QAbstractButton>(tree, "remove_box"), Qt::LeftButton);
        QAbstractButton* no = nullptr;
        QTRY_VERIFY((no = test::shown<QAbstractButton>(m_window.host(), "no")));
        QTest::mouseClick(no, Qt::LeftButton);
        QTRY_VERIFY(!m_window.nav()->isDialogOnTop());
        QVERIFY(m_c->findNode("box"));
        QTest::mouseClick(test::shown<QAbstractButton>(tree, "remove_box"), Qt::LeftButton);
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = test::shown<QAbstractButton>(m_window.host(), "yes")));
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY(!m_c->findNode("box"));
        QVERIFY(!m_c->findNode("second"));
    }

    // The right-button menu: "Copy" alone until a node is copied, then "Paste" where a child may go.
    void menuByKindAndBuffer() {
        edit(engine::templ("Invoice", "A4",
                           {node("column", "col"), node("container", "full", {node("text", "t")}), node("text", "leaf"),
                            node("expand", "exp")}));
        auto* tree = new WindowAppBar({});
        show(tree);
        QTRY_VERIFY(tree->entryOf("col"));
        QCOMPARE(menuEntriesOn(tree->entryOf("col")), QStringList{"Copy"});
        m_c->copyNode(QStringLiteral("leaf"));
        QTRY_VERIFY(tree->entryOf("col"));
        QCOMPARE(menuEntriesOn(tree->entryOf("col")), (QStringList{"Copy", "Paste"}));
        QCOMPARE(menuEntriesOn(tree->entryOf("full")), QStringList{"Copy"});
        QCOMPARE(menuEntriesOn(tree->entryOf("leaf")), QStringList{"Copy"});
        QCOMPARE(menuEntriesOn(tree->findChild<QWidget*>("node_exp")), QStringList{"Copy"});  // anywhere in the block
        QTRY_VERIFY(tree->entryOf("col"));
        m_c->copyNode(QStringLiteral("exp"));
        QCOMPARE(m_session->copiedNode.value().node.value("type").toString(), QStringLiteral("expand"));
    }

    // An opened "Expanded" entry's menu opens by a right press anywhere in it, on its embedded panel
    // and that panel's fields too (a field's own menu does not stand in), and its "Copy" copies the
    // "expand" node.
    void expandMenuAnywhere_data() {
        QTest::addColumn<QString>("place");  // the widget pressed, by its path of object names
        QTest::newRow("block") << "node_exp";
        QTest::newRow("flex field") << "node_exp/flex_exp";
        QTest::newRow("embedded panel") << "node_exp/expandPanel_exp";
        QTest::newRow("embedded heading") << "expandPanel_exp/elementHeading";
        QTest::newRow("embedded title field") << "expandPanel_exp/title/field";
        QTest::newRow("embedded value field") << "expandPanel_exp/Value/search";
    }
    void expandMenuAnywhere() {
        QFETCH(QString, place);
        edit(engine::templ("Invoice", "A4", {node("expand", "exp", {node("text", "inside")}), node("text", "other")}));
        auto* tree = new WindowAppBar({});
        show(tree);
        QAbstractButton* section = nullptr;
        QTRY_VERIFY((section = test::shown<QAbstractButton>(tree, "section_exp")));
        QTest::mouseClick(section, Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(tree, "expandPanel_exp"));
        QWidget* pressed = tree;
        for (const QString& name : place.split(QLatin1Char('/')))
            pressed = pressed ? pressed->findChild<QWidget*>(name) : nullptr;
        if (auto* search = qobject_cast<studios_kit::ValueDropDownSearch*>(pressed)) pressed = search->lineEdit();
        QVERIFY2(pressed && pressed->isVisible(), qPrintable(place));
        QCOMPARE(menuEntriesOn(pressed), QStringList{"Copy"});
        QVERIFY(!QApplication::activePopupWidget());  // no field's own menu after it
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu->setActiveAction(menu->actions().first());
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        QTest::mouseClick(pressed, Qt::RightButton, {}, QPoint(20, pressed->height() / 2));
        QCOMPARE(m_session->copiedNode.value().node.value("type").toString(), QStringLiteral("expand"));
    }

    // A drop on the top-level list: the old index and the gap under the pointer.
    void dropReorders() {
        edit(engine::templ("Invoice", "A4", {node("text", "a"), node("text", "b"), node("text", "c")}));
        auto* tree = new WindowAppBar({});
        show(tree);
        QWidget* list = nullptr;
        QTRY_VERIFY((list = test::shown<QWidget>(tree, "nodeList_")));
        QTRY_VERIFY(tree->entryOf("c"));
        QMimeData mime;
        mime.setData(QString::fromLatin1(kNodeDragMime), QByteArray("\n0"));
        const QPoint below(10, list->height() - 1);
        QDragEnterEvent enter(below, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(list, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(below), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(list, &drop);
        QTRY_COMPARE(m_c->templ.value().widgetLines.first().id, std::optional<QString>("b"));
        QCOMPARE(m_c->templ.value().widgetLines.last().id, std::optional<QString>("a"));
        // A drag from another list is not taken here.
        QMimeData other;
        other.setData(QString::fromLatin1(kNodeDragMime), QByteArray("row\n0"));
        QDragEnterEvent foreign(below, Qt::MoveAction, &other, Qt::LeftButton, {});
        foreign.setAccepted(false);
        QApplication::sendEvent(tree->findChild<QWidget*>("nodeList_"), &foreign);
        QVERIFY(!foreign.isAccepted());
    }

    // Selecting shows the placeholder for the pulse, then the node's panel, whose title edits the node.
    void propertiesPulse() {
        edit(engine::templ("Invoice", "A4", {node("text", "t1")}));
        auto* props = new AppDesign;
        show(props);
        m_c->selectNode(QStringLiteral("t1"));
        QVERIFY(props->showsPlaceholder());
        QLineEdit* title = nullptr;
        QTRY_VERIFY((title = test::shown<QWidget>(props, "title")
                                 ? test::shown<QWidget>(props, "title")->findChild<QLineEdit*>("field")
                                 : nullptr));
        QVERIFY(!props->showsPlaceholder());
        QTest::keyClicks(title, QStringLiteral("Hi"));
        QCOMPARE(m_c->findNode("t1")->title, std::optional<QString>("Hi"));
    }

    // "Locations": the picker starts from the template's ids; what is ticked when it closes is stored
    // in list order; closed without ticks, an empty list.
    void settingsLocations() {
        BusinessModel business;
        LocationModel a, b;
        a.id = QStringLiteral("l-a");
        a.name = QStringLiteral("Kochi");
        b.id = QStringLiteral("l-b");
        b.name = QStringLiteral("Thrissur");
        business.locations = QList<LocationModel>{a, b};
        m_session->business.set(business);
        edit(engine::templ("Invoice", "A4"));
        auto* view = new DesignSettingsView;
        show(view);
        const auto pick = [&](const QStringList& tick) {
            QAbstractButton* open = nullptr;
            QTRY_VERIFY((open = test::shown<QAbstractButton>(view, "setting_locations")));
            QTest::mouseClick(open, Qt::LeftButton);
            QList<QCheckBox*> boxes;
            QTRY_VERIFY([&] {
                boxes.clear();
                for (QCheckBox* box : m_window.host()->findChildren<QCheckBox*>("tickBox"))
                    if (box->isVisible()) boxes << box;
                return boxes.size() == 2;
            }());
            for (QCheckBox* box : boxes)
                if (tick.contains(box->text())) QTest::mouseClick(box->parentWidget(), Qt::LeftButton);
            QTest::mouseClick(test::shown<QAbstractButton>(m_window.host(), "tickSubmit"), Qt::LeftButton);
            QTRY_VERIFY(!m_window.nav()->isDialogOnTop());
        };
        pick({});
        QTRY_COMPARE(m_c->templ.value().locations, std::optional<QStringList>(QStringList{}));
        pick({QStringLiteral("Thrissur")});
        QTRY_COMPARE(m_c->templ.value().locations, std::optional<QStringList>(QStringList{"l-b"}));
        pick({QStringLiteral("Kochi")});  // Thrissur stays ticked from the template
        QTRY_COMPARE(m_c->templ.value().locations, std::optional<QStringList>((QStringList{"l-b", "l-a"})));
    }

    // A receipt template: "Pdf Not Supports" on the PDF tab; on the Edit tab the strip of its bytes,
    // 400 wide on an 80 mm roll and 350 on a 58 mm one, its lines those the printer gives.
    void receiptStrips_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("width");
        QTest::newRow("80 mm") << "Roll80" << 400;
        QTest::newRow("58 mm") << "Roll58" << 350;
    }
    void receiptStrips() {
        QFETCH(QString, format);
        KotModel kot;
        kot.kotNo = QStringLiteral("K-8");
        TemplateModel t =
            engine::templ("KotPos", format, {engine::text(QStringLiteral("Ticket "), QStringLiteral("$kotNumber"))});
        m_c->readArguments({true, QVariant::fromValue(t), QVariant::fromValue(kot)});
        auto* pane = new studios_kit::InvoiceView;
        show(pane);
        QTRY_VERIFY(!m_c->posBytes.value().isEmpty());
        QLabel* notSupported = test::shown<QLabel>(pane, QString());
        QVERIFY(notSupported);
        QCOMPARE(notSupported->text(), QStringLiteral("Pdf Not Supports"));
        m_c->isPdfView.set(false);
        studios_kit::ReceiptStrip* strip = nullptr;
        QTRY_VERIFY((strip = test::shown<studios_kit::ReceiptStrip>(pane, QStringLiteral("receiptStrip"))));
        QTEST(strip->width(), "width");
        QCOMPARE(strip->lines().value(0).trimmed(), QStringLiteral("K-8Ticket"));
    }

    // The dialog: label rows by type, formats by type, filtered typing, no delete row when new.
    void settingsDialog_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("labelRows");
        QTest::addColumn<QStringList>("formats");
        const QStringList pages{"A4", "A5", "A6", "Roll57", "Roll80", "Custom"};
        QTest::newRow("invoice") << "Invoice" << true << false << pages;
        QTest::newRow("barcode") << "Barcode" << true << true << pages;
        QTest::newRow("job sheet label, new") << "JobSheetLabel" << false << true << pages;
        QTest::newRow("kitchen receipt") << "KotPos" << true << false << QStringList{"Roll58", "Roll80"};
    }
    void settingsDialog() {
        QFETCH(QString, type);
        QFETCH(bool, saved);
        TemplateModel t = engine::templ(type, "A4");
        t.margin = 15.0;
        if (saved)
            edit(t);
        else
            m_c->readArguments({false, QVariant(), QVariant(), type, "A4"});
        auto* view = new DesignSettingsView;
        show(view);
        QTRY_VERIFY(test::shown<QLineEdit>(view, "setting_margin"));
        QTEST(test::shown<QLineEdit>(view, "setting_height") != nullptr, "labelRows");
        QTEST(test::shown<QLineEdit>(view, "setting_verticalPadding") != nullptr, "labelRows");
        QComboBox* format = test::shown<QComboBox>(view, "setting_pageFormat");
        QStringList offered;
        for (int i = 0; i < format->count(); ++i) offered << format->itemText(i);
        QTEST(offered, "formats");
        QCOMPARE(test::shown<QAbstractButton>(view, "deleteTemplate") != nullptr, saved);
        // "Locations" carries its map icon; the red delete button its bin.
        QVERIFY(!test::shown<QAbstractButton>(view, "setting_locations")->icon().isNull());
        if (saved) QVERIFY(!test::shown<QAbstractButton>(view, "deleteTemplate")->icon().isNull());
        QCOMPARE(test::shown<QLineEdit>(view, "setting_margin")->text(), QStringLiteral("15.0"));

        QLineEdit* margin = test::shown<QLineEdit>(view, "setting_margin");
        margin->clear();
        QTest::keyClicks(margin, QStringLiteral("12a"));
        QCOMPARE(margin->text(), QStringLiteral("12"));
        QCOMPARE(m_c->templ.value().margin, std::optional<double>(12.0));
        QLineEdit* hsn = test::shown<QLineEdit>(view, "setting_hsnLinePerPage");
        QTest::keyClicks(hsn, QStringLiteral("7.5"));
        QCOMPARE(m_c->templ.value().hsnLinePerPage, std::optional<qint64>(7));
        QCheckBox* isPrivate = test::shown<QCheckBox>(view, "setting_isPrivate");
        QVERIFY(!isPrivate->isChecked());
        QTest::mouseClick(isPrivate, Qt::LeftButton, {}, QPoint(6, isPrivate->height() / 2));  // on its box
        QCOMPARE(m_c->templ.value().isPrivate, std::optional<bool>(true));
        // A tick redraws the dialog from the template: the typed values are there.
        QTRY_VERIFY(test::shown<QLineEdit>(view, "setting_margin") &&
                    test::shown<QLineEdit>(view, "setting_margin")->text() == QLatin1String("12.0"));
    }
};

KEMORA_TEST_MAIN(TestInvoiceStudioPanes)

}  // namespace tst_invoice_studio_panes

#include "tst_invoice_studio_panes.moc"
