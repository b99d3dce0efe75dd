// The first-generation designer in the program's own window against the stand-in service (its own
// process): opened from the gallery with a real sale, a container and a text in it added through the
// tree and the node library, the text titled, previewed, picked on the laid-out page, saved through
// the settings dialog and found again on the server; a kitchen-ticket receipt template on its strip,
// test-printed to a loopback receipt printer. PNGs at 1366 x 768 and 1024 x 700.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/design_studio_service.h"
#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/studios/invoice_studio/widgets/properties_pane.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/kit/views/invoice_view.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/modules/studios/kit/widgets/studio_preview.h"
#include "app/platform/printing/tcp_transport.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/support/coro.h"
#include "tests/support/print_fixtures.h"
#include "tests/support/session_sales.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tst_invoice_studio_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::printing;

namespace {

// Takes the first shown button with exactly this title, or null when none is shown. Two buttons
// can carry the same title, as "Save" does once the settings dialog is open, so the save test
// picks the dialog's button with a loop of its own.
IconButtonV2* shownButton(QWidget* root, const QString& title) {
    for (IconButtonV2* b : shownAll<IconButtonV2>(root))
        if (b->options().title == title) return b;
    return nullptr;
}

// With no parent id this reads the template's top level. A missing list, an empty one and a node
// without an id all give an empty string. The tests call it straight after an add, relying on a
// new node going to the end of its list.
QString lastNodeId(InvoiceController* c, const QString& parentId = {}) {
    const QList<TemplateWidgetModel>* list = c->childList(parentId);
    return list && !list->isEmpty() ? list->last().id.value_or(QString()) : QString();
}

}  // namespace

class TestInvoiceStudioScreen : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) { saveSettled(w, QStringLiteral("invoice_studio_") + name); }
    // The node library's dialog: the tile of `label`, then "Add".
    static void addFromLibrary(QWidget* window, const QString& label) {
        QAbstractButton* tile = nullptr;
        // The macro evaluates the assignment again until the tile is found or the wait runs out,
        // so the pointer is set once the dialog has been built. The inner parentheses keep the
        // assignment a single macro argument.
        QTRY_VERIFY((tile = shown<QAbstractButton>(window, QStringLiteral("libraryTile_") + label)));
        QTest::mouseClick(tile, Qt::LeftButton);
        QTest::mouseClick(shown<QAbstractButton>(window, QStringLiteral("addNodeButton")), Qt::LeftButton);
    }

private Q_SLOTS:
    // One continuous pass: the ids noted when the container and the text are added serve later to
    // pick them in the tree and on the page, and at the end to recognise the container in the
    // server's copy.
    void editAndSaveAnInvoiceTemplate() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        sale_screens::signInAndReadTheSales(app, f);
        // A failed check inside a helper returns from that helper alone, so the test has to ask
        // for itself whether to go on.
        if (QTest::currentTestFailed()) return;

        // The gallery's door: a template's "Edit", then a sale of the session.
        fire(app.navigator()->pushNamed(QStringLiteral("/invoice-gallery"), QVariantList{}));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));
        QAbstractButton* edit = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((edit = shown<QAbstractButton>(window, QStringLiteral("galleryEdit"))), 10000);
        QTest::mouseClick(edit, Qt::LeftButton);
        QPushButton* row = nullptr;
        QTRY_VERIFY((row = shown<QPushButton>(window, QStringLiteral("pickerRow"))));
        QTest::mouseClick(row, Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-studio"));
        auto* c = Registry::instance().find<InvoiceController>();
        QVERIFY(c);
        QVERIFY(c->isEdit.value());
        // Kept now because the saved template is looked up by this id at the end, after its title
        // has changed.
        const QString templateId = c->templ.value().id.value_or(QString());
        QVERIFY(!templateId.isEmpty());
        // A PDF file starts with "%PDF", so this waits for real output and not merely for the
        // bytes to be non-empty.
        QTRY_VERIFY_WITH_TIMEOUT(c->pdfBytes.value().startsWith("%PDF"), 10000);
        QTRY_VERIFY(shown<QWidget>(window, QStringLiteral("studioPdfPreview")));
        // Each top-level node must have its row in the tree, named after its id. findChild also
        // finds rows that are not visible at the moment, so a long tree does not fail here.
        for (const TemplateWidgetModel& n : c->templ.value().widgetLines)
            QVERIFY2(window->findChild<QWidget*>(QStringLiteral("entry_") + *n.id), qPrintable(*n.id));
        save(window, QStringLiteral("invoice_pdf"));

        // A container at the top level (the preview is built again), a text inside it.
        const int before = int(c->templ.value().widgetLines.size());
        QTest::mouseClick(shown<QAbstractButton>(window, QStringLiteral("treeAddNew")), Qt::LeftButton);
        addFromLibrary(window, QStringLiteral("Container"));
        // The count is compared with the one taken before the dialog opened, so the check holds
        // whatever number of nodes the template came with.
        QTRY_COMPARE(int(c->templ.value().widgetLines.size()), before + 1);
        const QString boxId = lastNodeId(c);
        // Proves that the last node really is the new container before its id is used to build
        // widget names below.
        QCOMPARE(c->findNode(boxId)->type, std::optional<QString>("container"));
        QAbstractButton* addChild = nullptr;
        QTRY_VERIFY((addChild = shown<QAbstractButton>(window, QStringLiteral("addChild_") + boxId)));
        QTest::mouseClick(addChild, Qt::LeftButton);
        // A node's own add dialog stands on light grey (the top-level one keeps the dialog's ground).
        QWidget* childDialog = nullptr;
        QTRY_VERIFY((childDialog = shown<QWidget>(window, QStringLiteral("addNodeDialog"))));
        // Both checks are needed: a child widget paints its palette's window colour only when it
        // fills its own background. The colours are compared as rgba values because QColor's own
        // equality also looks at how the colour is specified.
        QVERIFY(childDialog->autoFillBackground());
        QCOMPARE(childDialog->palette().color(QPalette::Window).rgba(), QColor::fromRgba(0xFFEEEEEE).rgba());
        save(window, QStringLiteral("add_child_dialog"));
        addFromLibrary(window, QStringLiteral("Text"));
        // The node is looked up by id at each attempt. A pointer held across an edit could dangle
        // if the list moved its nodes.
        QTRY_COMPARE(c->findNode(boxId)->children.size(), 1);
        const QString textId = lastNodeId(c, boxId);
        QTRY_VERIFY(!shown<QAbstractButton>(window, QStringLiteral("addChild_") + boxId));  // a container holds one

        // Picked in the tree: the placeholder for the pulse, then its title field.
        QWidget* entry = nullptr;
        QTRY_VERIFY((entry = shown<QWidget>(window, QStringLiteral("entry_") + textId)));
        // Aimed 20 pixels from the row's left edge at mid height, where a click without a position
        // would land in the centre.
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(20, entry->height() / 2));
        QCOMPARE(c->selectedId.value(), textId);
        QLineEdit* title = nullptr;
        // The search goes by the row "title" first and then its inner "field", a name too general
        // to look up from the window. The whole lookup is retried, since the row appears only
        // after the placeholder has gone.
        QTRY_VERIFY([&] {
            QWidget* box = shown<QWidget>(window, QStringLiteral("title"));
            return (title = box ? box->findChild<QLineEdit*>(QStringLiteral("field")) : nullptr) != nullptr;
        }());
        QTest::keyClicks(title, QStringLiteral("Hello Studio"));
        // Compared without waiting: the typed text has to be in the node as soon as the last key
        // is handled.
        QCOMPARE(c->findNode(textId)->title, std::optional<QString>("Hello Studio"));

        // "Preview", then the Edit tab: the engine's page; a click on the text selects it.
        QTest::mouseClick(shownButton(window, QStringLiteral("Preview")), Qt::LeftButton);
        QTest::mouseClick(shown<QAbstractButton>(window, QStringLiteral("tabEdit")), Qt::LeftButton);
        QVERIFY(!c->isPdfView.value());
        studios_kit::StudioPage* page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // The page is fetched afresh on each attempt, so one rebuilt during the wait is
                // picked up. It counts as ready only when the new text has a rectangle on it,
                // which the click below needs.
                page = shown<studios_kit::StudioPage>(window, QStringLiteral("studioPage0"));
                return page && !page->rectsOf(textId).isEmpty();
            }(),
            10000);
        // The text is still selected from the tree. Without clearing that, the comparison after
        // the click would pass even if the click did nothing.
        c->clearSelection();
        // A node can have several rectangles; the first is enough. They are in the page widget's
        // own coordinates, so the centre serves directly as the click position.
        const QRectF at = page->rectsOf(textId).first();
        QTest::mouseClick(page, Qt::LeftButton, {}, at.center().toPoint());
        QCOMPARE(c->selectedId.value(), textId);
        // Lets the refresh finish first, so that the picture does not catch the page halfway
        // through.
        QTRY_VERIFY(!c->isRefreshing.value());
        save(window, QStringLiteral("invoice_edit"));
        resizeUntilHeld(window, {1024, 700});
        save(window, QStringLiteral("invoice_edit"));
        resizeUntilHeld(window, {1366, 768});

        // The gallery's "Bill No: ..." text picked in the tree: its "Value" shows what the node holds.
        QString billId, billValue;
        // Searches the top level only, not the children of containers. There is no break, so with
        // several matches the last one is used. A node without a value reads as empty and cannot
        // match, which makes the dereference inside the branch valid.
        for (const TemplateWidgetModel& n : c->templ.value().widgetLines)
            if (n.value.value_or(QString()).startsWith(QLatin1String("Bill No: "))) {
                billId = n.id.value_or(QString());
                billValue = *n.value;
            }
        QVERIFY(!billId.isEmpty());
        QWidget* billEntry = nullptr;
        QTRY_VERIFY((billEntry = shown<QWidget>(window, QStringLiteral("entry_") + billId)));
        QTest::mouseClick(billEntry, Qt::LeftButton, {}, QPoint(20, billEntry->height() / 2));
        QCOMPARE(c->selectedId.value(), billId);
        QLineEdit* value = nullptr;
        // Each step of the lookup tolerates null, so a panel that is not built yet leads to
        // another attempt and not to a crash.
        QTRY_VERIFY([&] {
            QWidget* box = shown<QWidget>(window, QStringLiteral("Value"));
            auto* search = box ? box->findChild<studios_kit::ValueDropDownSearch*>(QStringLiteral("search")) : nullptr;
            return (value = search ? search->lineEdit() : nullptr) != nullptr;
        }());
        QCOMPARE(value->text(), billValue);
        save(window, QStringLiteral("invoice_bill_value"));
        resizeUntilHeld(window, {1024, 700});
        save(window, QStringLiteral("invoice_bill_value"));
        resizeUntilHeld(window, {1366, 768});

        // "Save": the settings dialog, its "Save"; the studio stays with its success.
        QTest::mouseClick(shownButton(window, QStringLiteral("Save")), Qt::LeftButton);
        QTRY_VERIFY(shown<QWidget>(window, QStringLiteral("designSettingsView")));
        QLineEdit* name = shown<QLineEdit>(window, QStringLiteral("setting_title"));
        QVERIFY(name);
        // Typing goes in at the cursor, so the old title is selected first and the first key
        // replaces it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Studio Edited"));
        save(window, QStringLiteral("settings"));
        QWidget* dialog = shown<QWidget>(window, QStringLiteral("designSettingsView"))->window();
        IconButtonV2* confirm = nullptr;
        // The studio's own "Save" can still be shown behind the dialog. Its object name starts
        // with "studio", which rules it out and leaves the dialog's button.
        for (IconButtonV2* b : shownAll<IconButtonV2>(window))
            if (b->options().title == QLatin1String("Save") && !b->objectName().startsWith(QLatin1String("studio")))
                confirm = b;
        QVERIFY(confirm && dialog);
        QTest::mouseClick(confirm, Qt::LeftButton);
        // The toast follows the server's answer, hence the longer wait. The list is searched
        // because other messages may have been recorded too.
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Saved Successfully")), 10000);
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-studio"));
        QVERIFY(!app.navigator()->isDialogOnTop());

        // What the server keeps, read back as the gallery reads it.
        const auto own =
            test::await(DesignStudioServices::getOwnTemplate(QueryParams().add("type", "Invoice").add("version", "1")));
        QVERIFY(own);
        // Points into the list held by `own`, which lives to the end of the test. It stays null,
        // and the check below fails, if the id is not among the templates returned.
        const TemplateModel* saved = nullptr;
        for (const TemplateModel& t : *own)
            if (t.id == templateId) saved = &t;
        QVERIFY(saved);
        QCOMPARE(saved->title, std::optional<QString>("Studio Edited"));
        QVERIFY(!saved->version || *saved->version == 1);
        // The container was appended to the top level, so it must come back last, with the typed
        // text as its first child.
        const TemplateWidgetModel& box = saved->widgetLines.last();
        QCOMPARE(box.id, std::optional<QString>(boxId));
        QCOMPARE(box.children.first().title, std::optional<QString>("Hello Studio"));
    }

    // A kitchen-ticket receipt: no PDF, its strip on the Edit tab, and the test print's bytes at a
    // loopback receipt printer.
    void receiptTemplateStripAndTestPrint() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        showAndSignIn(window, app.navigator(), f.state);
        if (QTest::currentTestFailed()) return;
        test::LoopbackPrinter counter(QStringLiteral("127.0.0.1"));
        ThermalPrinterManager& manager = ThermalPrinterManager::instance();
        // The manager is a single instance shared by the whole process, so whatever earlier use
        // left in it is cleared before the test's own port and transport go in.
        manager.reset();
        // The resolver ignores the address and gives the port the loopback printer listens on. It
        // holds `counter` by reference, so it must not be called after `counter` is gone.
        manager.setNetworkPortResolver([&](const QString&) { return counter.port(); });
        manager.setTransportFactory([](const PrinterEndpoint& e) -> std::shared_ptr<ThermalTransport> {
            return std::make_shared<TcpTransport>(e.address, e.port);
        });
        // Locals are destroyed in reverse order, so this guard, declared after `counter`, runs
        // while the loopback printer still exists. It also runs when a failed check returns early.
        auto restore = qScopeGuard(&test::restorePrinterManager);
        // Replaces the whole list, leaving this one network printer in it.
        f.state->printers.assign({test::printer("Counter", "network", "I", 0, "127.0.0.1")});
        SettingsModel settings = f.state->settingsModel.value();
        // emplace() starts a new printer section with default values, so anything the settings
        // held there before is dropped from this copy. The copy takes effect with the set() that
        // follows.
        settings.printer.emplace().isPosPrinterActive = true;
        f.state->settingsModel.set(settings);

        const auto own =
            test::await(DesignStudioServices::getOwnTemplate(QueryParams().add("type", "KotPos").add("version", "1")));
        // The list must not be empty either, since its first template is opened below.
        QVERIFY(own && !own->isEmpty());
        KotModel kot;
        kot.kotNo = QStringLiteral("K-21");
        order_model::OrderItem dosa;
        dosa.name = QStringLiteral("Masala Dosa");
        dosa.quantity = 2;
        kot.orderItems = {dosa};
        // Opened directly this time, not through the gallery. The route reads its arguments by
        // position, with the kitchen ticket in the third place and the paper in the last; the
        // models need fromValue to travel as QVariants.
        fire(app.navigator()->pushNamed(
            QStringLiteral("/invoice-studio"),
            QVariantList{true, QVariant::fromValue(own->first()), QVariant::fromValue(kot), "KotPos", "Roll80"}));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-studio"));
        auto* c = Registry::instance().find<InvoiceController>();
        // The receipt must have been rendered before going on, because the printed bytes are later
        // compared with these.
        QTRY_VERIFY(!c->posBytes.value().isEmpty());
        QLabel* notSupported = nullptr;
        QTRY_VERIFY([&] {
            for (QLabel* l : shownAll<QLabel>(window))
                if (l->text() == QLatin1String("Pdf Not Supports")) notSupported = l;
            return notSupported != nullptr;
        }());
        save(window, QStringLiteral("kotpos_pdf"));
        QTest::mouseClick(shown<QAbstractButton>(window, QStringLiteral("tabEdit")), Qt::LeftButton);
        studios_kit::ReceiptStrip* strip = nullptr;
        QTRY_VERIFY((strip = shown<studios_kit::ReceiptStrip>(window, QStringLiteral("receiptStrip"))));
        QCOMPARE(strip->width(), 400);
        // Each text has to stand unbroken within one line of the strip, since the lines are joined
        // with newlines before the search.
        QVERIFY2(strip->lines().join('\n').contains(QStringLiteral("Masala Dosa")),
                 qPrintable(strip->lines().join(" | ")));
        QVERIFY(strip->lines().join('\n').contains(QStringLiteral("K-21")));
        save(window, QStringLiteral("kotpos_edit"));
        resizeUntilHeld(window, {1024, 700});
        save(window, QStringLiteral("kotpos_edit"));

        QTest::mouseClick(shown<QAbstractButton>(window, QStringLiteral("studioTestPrint")), Qt::LeftButton);
        // A TCP stream can arrive in pieces, so the test waits for the full length before
        // comparing contents.
        QTRY_COMPARE_WITH_TIMEOUT(counter.received.size(), c->posBytes.value().size(), 10000);
        QCOMPARE(counter.received, c->posBytes.value());
        QStringList printed;
        // Equal bytes alone would not show that the receipt is readable, so the received commands
        // are decoded back to text and the dish is looked for there.
        for (const escpos_test::PrintedLine& l : escpos_test::decode(counter.received).lines) printed << l.text();
        QVERIFY2(printed.join('\n').contains(QStringLiteral("Masala Dosa")), qPrintable(printed.join(" | ")));

        // The settings dialog's delete: asked, the dialog gone at once, the studio closed on success,
        // and the template no longer on the server.
        const QString id = c->templ.value().id.value_or(QString());
        // Taken before the settings dialog opens, so the studio is the last name in it.
        const QStringList before = app.navigator()->names();
        QTest::mouseClick(shownButton(window, QStringLiteral("Save")), Qt::LeftButton);
        QAbstractButton* remove = nullptr;
        QTRY_VERIFY((remove = shown<QAbstractButton>(window, QStringLiteral("deleteTemplate"))));
        QTest::mouseClick(remove, Qt::LeftButton);
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shown<QAbstractButton>(window, QStringLiteral("yes"))));
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Delete Successfully")), 10000);
        // Waited for separately, as the success message may appear before the studio has closed.
        QTRY_VERIFY(app.navigator()->currentName() != QLatin1String("/invoice-studio"));
        // Exactly one route may have gone: with three names before, the first two must remain in
        // the same order.
        QCOMPARE(app.navigator()->names(), before.mid(0, before.size() - 1));
        const auto after =
            test::await(DesignStudioServices::getOwnTemplate(QueryParams().add("type", "KotPos").add("version", "1")));
        // A failed request must not pass for a deleted template, so the answer itself is checked
        // first. An empty list is fine, and the loop then has nothing to compare.
        QVERIFY(after);
        for (const TemplateModel& t : *after) QVERIFY(t.id != id);
    }
};

KEMORA_TEST_MAIN(TestInvoiceStudioScreen)

}  // namespace tst_invoice_studio_screen

#include "tst_invoice_studio_screen.moc"
