// The second-generation designer in the program's own window against the stand-in (its own process):
// opened from the template gallery's "Edit" and a sale of the sample picker, a text added through
// the library dialog, saved through "Design Settings", the gallery read again and the template
// opened anew with the text in it; a receipt template on its paper strip; the three panes at
// 1366 x 768 and 1024 x 700. And how long a 500-node template takes to preview and to list.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/template_types.h"
#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/sales/invoice_gallery/views/invoice_gallery_view.h"
#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"
#include "app/modules/studios/design_studio/utils/widget_library.h"
#include "app/modules/studios/design_studio/views/design_studio_view.h"
#include "app/modules/studios/design_studio/widgets/element_tree.h"
#include "app/modules/studios/kit/widgets/studio_panes.h"
#include "app/modules/studios/kit/widgets/studio_preview.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/collapsible_section.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/design_studio_open.h"
#include "tests/support/session_sales.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>

namespace tst_design_studio_screen {

using kemora::invoice_gallery::TemplateCardOffline;

using namespace kemora;
using namespace kemora::test;

namespace {

// Puts the design_studio_ prefix before the name, so save(window, "library") hands saveSettled the
// name design_studio_library. Callers repeat a name after resizing the window, as with edit_tab
// and receipt.
void save(QWidget* w, const QString& name) {
    saveSettled(w, QStringLiteral("design_studio_") + name);
}

// The title of every node, depth first.
QStringList titles(const QList<TemplateWidgetModelV2>& list) {
    // A parent's title comes before those of its children. A node with no title adds nothing, so
    // the result can be shorter than the node count and its positions are not node indexes; use it
    // to ask whether a title exists, not where it is.
    QStringList out;
    for (const auto& n : list) {
        if (n.title) out << *n.title;
        if (n.children) out << titles(*n.children);
    }
    return out;
}

}  // namespace

class TestDesignStudioScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // The gallery of the second generation at a kind, its first card's "Edit", the picker's first row.
    static DesignStudioController* openFromGallery(MyApp& app, const QString& kindPrefix) {
        QWidget* window = app.window();
        // The route is pushed only when the gallery is not already on top, so a slot can leave the
        // designer with back() and call this again without stacking a second gallery.
        if (app.navigator()->currentName() != QLatin1String("/invoice-gallery")) {
            fire(app.navigator()->pushNamed(QStringLiteral("/invoice-gallery"), QVariantList{true}));
            // The QTRY and QVERIFY macros leave on failure with a bare return, which does not
            // compile in a function that returns a pointer. The lambda called on the spot takes
            // that return. The failure is recorded but this function runs on, so callers have to
            // look at currentTestFailed() or at a null result.
            [&] { QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery")); }();
        }
        auto* gallery = Registry::instance().find<InvoiceGalleryController>();
        // An empty prefix keeps the kind the gallery already shows. Otherwise each chip whose text
        // starts with the prefix is clicked and the last match stays selected: "Invoice POS" is
        // specific enough, whereas "Invoice" would match the receipt chip as well.
        if (!kindPrefix.isEmpty()) {
            for (QPushButton* chip : shownAll<QPushButton>(window, QStringLiteral("galleryKind")))
                if (chip->text().startsWith(kindPrefix)) chip->click();
        }
        QAbstractButton* edit = nullptr;
        [&] {
            // The loading flag is tested first, so no button is looked up while the list is still
            // being read. The assignment inside the condition keeps the button found by the
            // successful poll; after a timeout edit may still be null, hence the test below.
            QTRY_VERIFY_WITH_TIMEOUT(
                !gallery->isLoading.value() && (edit = shown<QAbstractButton>(window, QStringLiteral("galleryEdit"))),
                10000);
        }();
        if (!edit) return nullptr;
        edit->click();
        QPushButton* row = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((row = shown<QPushButton>(window, QStringLiteral("pickerRow"))) != nullptr, 10000);
        }();
        if (!row) return nullptr;
        row->click();
        [&] { QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/design-studio")); }();
        // The controller is looked up after the route has changed and may come back null; the
        // QVERIFY then ends just the lambda and null is returned. The wait for isLoading lets
        // callers read design at once.
        auto* c = Registry::instance().findIfRegistered<DesignStudioController>();
        [&] {
            QVERIFY(c);
            QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value(), 10000);
        }();
        return c;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void addSaveReopen() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        sale_screens::signInAndReadTheSales(app, f);
        // A failed check inside a helper returns from the helper alone, so the slot has to ask for
        // itself whether to stop. The same test follows the calls of openFromGallery.
        if (QTest::currentTestFailed()) return;
        auto* sales = Registry::instance().find<SalesController>();

        DesignStudioController* c = openFromGallery(app, QString());
        if (QTest::currentTestFailed()) return;
        QCOMPARE(c->design.type.value_or(QString()), QStringLiteral("Invoice"));
        QVERIFY(c->isEdit.value());
        auto* view = shown<design_studio::DesignStudioView>(window, QStringLiteral("DesignStudioView"));
        QVERIFY(view);
        // Three panes of 3 : 4 : 3; the "PDF" tab shows the written pages.
        const auto inShares = [view] {
            // Sizes in the ratio 3 : 4 : 3 make middle times 3 equal to left times 4. With 400,
            // 540 and 400 the difference is 1620 - 1600 = 20, below the allowed 540 / 5 = 108, and
            // the outer panes are equal. With fewer than three panes the size test stops the
            // indexing, and value() prints 0 for a missing one. A failure here is recorded, but
            // the slot continues.
            const QList<int> sizes = view->panes()->sizes();
            QVERIFY2(
                sizes.size() == 3 && qAbs(sizes[1] * 3 - sizes[0] * 4) < sizes[1] / 5 &&
                    qAbs(sizes[0] - sizes[2]) < sizes[1] / 5,
                qPrintable(QStringLiteral("%1 %2 %3").arg(sizes.value(0)).arg(sizes.value(1)).arg(sizes.value(2))));
        };
        inShares();
        QTRY_VERIFY(shown<QWidget>(window, QStringLiteral("designPdf")));
        save(window, QStringLiteral("pdf_tab"));
        // Both values are taken before the first edit: the id finds this template again in the
        // gallery after the save, and the count shows that the library added exactly one root
        // node.
        const QString oldId = c->design.id.value_or(QString());
        const int before = c->design.widgetLinesV2.size();

        // "ADD NEW" at the root, the library's "Text", "Add".
        QTest::mouseClick(shown<QPushButton>(window, QStringLiteral("rootAddNew")), Qt::LeftButton);
        QWidget* tile = nullptr;
        // The lambda runs again at each poll until the dialog has its tiles. Tiles are told apart
        // by their kind property; kind 0 is the one whose node has the type "text", which is
        // checked after the add.
        QTRY_VERIFY([&] {
            for (QWidget* t : shownAll<QWidget>(window, QStringLiteral("libraryTile")))
                if (t->property("kind").toInt() == 0) tile = t;
            return tile != nullptr;
        }());
        // The number is exact, so a kind added to or taken from the library has to be matched
        // here.
        QCOMPARE(shownAll<QWidget>(window, QStringLiteral("libraryTile")).size(), 20);
        // Each tile draws its kind's icon (not a letter) in the tile's colour above the caption.
        for (QWidget* t : shownAll<QWidget>(window, QStringLiteral("libraryTile"))) {
            auto* icon = t->findChild<QLabel*>(QStringLiteral("libraryTileIcon"));
            QVERIFY(icon && icon->text().isEmpty() && !icon->pixmap().isNull());
            const QImage drawn = icon->pixmap().toImage();
            // A pixmap can be non-null and still fully transparent. The scan looks for one pixel
            // with an alpha above 128 of 255 and stops both loops at the first it finds.
            bool inked = false;
            for (int y = 0; y < drawn.height() && !inked; ++y)
                for (int x = 0; x < drawn.width() && !inked; ++x) inked = qAlpha(drawn.pixel(x, y)) > 128;
            QVERIFY2(inked, qPrintable(t->property("kind").toString()));
        }
        save(window, QStringLiteral("library"));
        QTest::mouseClick(tile, Qt::LeftButton);
        QTest::mouseClick(shown<QWidget>(window, QStringLiteral("libraryAdd")), Qt::LeftButton);
        // The new node is read only after the count has risen, because last() would otherwise give
        // the previous last node. Its id is what later finds the tree row and the rectangles on
        // the page.
        QTRY_COMPARE(c->design.widgetLinesV2.size(), before + 1);
        const QString added = c->design.widgetLinesV2.last().id.value_or(QString());
        QCOMPARE(c->design.widgetLinesV2.last().type, std::optional<QString>(QStringLiteral("text")));

        // Colours are picked on the "Pick a color!" wheel: "Select" after a touch of the wheel gives
        // the touched colour as "0xFF" and six digits; "Select" untouched gives the text back.
        {
            const auto pick = [&](bool touch) -> std::optional<QString> {
                // The result lives in shared storage because the coroutine can outlast this call:
                // if no wheel appears, pick returns while showColorPicker is still waiting.
                auto got = std::make_shared<std::optional<QString>>();
                // The controller and the result are passed as parameters, not captured. A
                // coroutine copies its parameters into its own frame, while captures belong to the
                // lambda object, a temporary that is gone once this statement ends.
                fire([](QPointer<DesignStudioController> c,
                        std::shared_ptr<std::optional<QString>> got) -> QCoro::Task<> {
                    const QString text = co_await c->showColorPicker(QStringLiteral("0xFF336699"));
                    *got = text;
                }(c, got));
                QWidget* wheel = nullptr;
                [&] { QTRY_VERIFY((wheel = shown<QWidget>(window, QStringLiteral("colorWheel"))) != nullptr); }();
                if (!wheel) return std::nullopt;
                // The touch lands 20 pixels inside the right edge at half height, the spot whose
                // hue is checked below.
                if (touch)
                    QTest::mouseClick(wheel, Qt::LeftButton, {}, QPoint(wheel->width() - 20, wheel->height() / 2));
                QTest::mouseClick(shown<QWidget>(window, QStringLiteral("select")), Qt::LeftButton);
                // The click on "Select" resumes the coroutine, which then fills got. If that does
                // not happen, the empty optional is returned and the caller's comparison fails
                // too.
                [&] { QTRY_VERIFY(got->has_value()); }();
                return *got;
            };
            const std::optional<QString> touched = pick(true);
            // Ten characters are the four of "0xFF" and six hex digits.
            QVERIFY(touched && touched->size() == 10 && touched->startsWith(QLatin1String("0xFF")));
            // The wheel's right edge is red: a hue within a few degrees of 0.
            const int hue = QColor(QRgb(touched->mid(4).toUInt(nullptr, 16))).hue();
            // Hue is a circle of 360 degrees, so the distance to red is measured both ways: 358
            // gives min(358, 2) = 2 and passes, 10 gives 10 and fails.
            QVERIFY2(qMin(hue, 360 - hue) <= 3, qPrintable(QString::number(hue)));
            QCOMPARE(pick(false), std::optional<QString>(QStringLiteral("0xFF336699")));
        }

        // Selected in the tree, titled through the property pane's callback, seen on the "Edit" pages.
        design_studio::TreeHeader* header = nullptr;
        // The row is awaited because the tree may fill after the model has changed. Finding it by
        // id keeps the test independent of its position in the tree.
        QTRY_VERIFY((header = view->tree()->headerOf(added)) != nullptr);
        // The row shows its kind's icon and a drawn drag indicator, neither of them a letter or glyph.
        {
            auto* kind = header->findChild<QLabel*>(QStringLiteral("treeKindIcon"));
            QVERIFY(kind && kind->text().isEmpty() && !kind->pixmap().isNull());
            auto* handle = header->findChild<QLabel*>(QStringLiteral("dragHandle"));
            QVERIFY(handle && handle->text().isEmpty());
        }
        QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(60, 15));
        // titleHandler is given the text and no node id, so the selection has to be right before
        // it is called.
        QCOMPARE(c->selectedWidgetId.value(), added);
        c->titleHandler(QStringLiteral("Hello from the studio"));
        QTest::mouseClick(shown<QWidget>(window, QStringLiteral("tabEdit")), Qt::LeftButton);
        QTRY_VERIFY(view->preview()->pane()->pageCount() > 0);
        // If the page has no rectangle for the node yet, grab() makes Qt render the page, and the
        // comma expression yields false so that the next poll looks again. Once the rectangle
        // exists nothing is grabbed. page(0) is asked for only after the page count is above zero.
        QTRY_VERIFY(!view->preview()->pane()->page(0)->rectsOf(added).isEmpty() ||
                    (view->preview()->pane()->page(0)->grab(), false));
        QTRY_COMPARE(view->properties()->shownKind(), QStringLiteral("page"));
        save(window, QStringLiteral("edit_tab"));
        resizeUntilHeld(window, {1024, 700});
        // Three tenths of 1024 are about 307, under the bound of 1024 * 4 / 10 = 409. The wait
        // comes first because inShares reads the sizes once, without polling.
        QTRY_VERIFY(view->panes()->sizes().value(0) < 1024 * 4 / 10);
        inShares();  // the shares follow the window until a separator is dragged
        save(window, QStringLiteral("edit_tab"));
        resizeUntilHeld(window, {1366, 768});

        // "Save": the settings, then their "Save".
        QTest::mouseClick(shown<QWidget>(window, QStringLiteral("designSave")), Qt::LeftButton);
        QTRY_VERIFY(shown<QWidget>(window, QStringLiteral("SaveDialogueView")));
        QVERIFY(shown<QWidget>(window, QStringLiteral("deleteTemplate")));   // a saved template may be deleted
        QVERIFY(!shown<QWidget>(window, QStringLiteral("setting_height")));  // label rows only on label sheets
        save(window, QStringLiteral("settings"));
        QAbstractButton* confirm = nullptr;
        // The button is found by its text. designSave is excluded, since clicking it would press
        // the designer's button instead of confirming the settings.
        for (QAbstractButton* b : shownAll<QAbstractButton>(window))
            if (b->text() == QLatin1String("Save") && b->window() == window &&
                b->objectName() != QLatin1String("designSave"))
                confirm = b;
        QVERIFY(confirm);
        confirm->click();
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Saved Successfully")), 10000);
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/design-studio"));  // an update stays

        // Back to the gallery, which reads its list again; the template opened anew has the text.
        QVERIFY(app.navigator()->back());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));
        auto* gallery = Registry::instance().find<InvoiceGalleryController>();
        // The list is polled as a whole, since back() returns before the gallery has read it
        // again. The template is matched by id first, so the same title in another template does
        // not count; an id not yet listed gives false and the poll goes on.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const TemplateModel& t : gallery->offlineTemplates.value())
                    if (t.id == oldId) return titles(t.widgetLinesV2).contains(QStringLiteral("Hello from the studio"));
                return false;
            }(),
            10000);
        DesignStudioController* again = openFromGallery(app, QString());
        if (QTest::currentTestFailed()) return;
        // openFromGallery takes the first card, so this also requires that saving left the
        // template in first place.
        QCOMPARE(again->design.id.value_or(QString()), oldId);
        QVERIFY2(titles(again->design.widgetLinesV2).contains(QStringLiteral("Hello from the studio")),
                 qPrintable(titles(again->design.widgetLinesV2).join(u'|')));
        QVERIFY(app.navigator()->back());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));

        // A receipt template: "Pdf Not Supports" on the PDF tab, its strip on "Edit".
        DesignStudioController* receipt = openFromGallery(app, QStringLiteral("Invoice POS"));
        // The chip texts are logged before failing, to show which kinds the gallery offered when
        // the prefix matched none.
        if (!receipt) {
            for (QPushButton* chip : shownAll<QPushButton>(window, QStringLiteral("galleryKind")))
                qInfo() << chip->text();
            QFAIL("no receipt kind");
        }
        QVERIFY(receipt->isReceipt());
        auto* receiptView = shown<design_studio::DesignStudioView>(window, QStringLiteral("DesignStudioView"));
        // Tab 0 is "PDF" and tab 1 is "Edit". The message and the strip are awaited separately
        // because each is null until its tab has been built.
        receipt->setTab(0);
        QTRY_VERIFY(receiptView->preview()->pane()->message());
        QCOMPARE(receiptView->preview()->pane()->message()->text(), QStringLiteral("Pdf Not Supports"));
        receipt->setTab(1);
        QTRY_VERIFY(receiptView->preview()->pane()->strip());
        QCOMPARE(receiptView->preview()->pane()->strip()->width(),
                 studios_kit::receiptStripWidth(receipt->design.pageFormat.value_or(QString())));
        save(window, QStringLiteral("receipt"));
        resizeUntilHeld(window, {1024, 700});
        save(window, QStringLiteral("receipt"));
        QVERIFY(app.navigator()->back());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));
        resizeUntilHeld(window, {1366, 768});

        // A new template: no delete row; saved, it is created and the designer closes.
        for (QPushButton* chip : shownAll<QPushButton>(window, QStringLiteral("galleryKind")))
            if (chip->text() == QLatin1String("Invoice")) chip->click();
        // The gallery was left on the receipt kind, so both conditions are needed: isLoading alone
        // could still be false from before the click. The count taken next is then that of the
        // Invoice templates.
        QTRY_VERIFY(!gallery->isLoading.value() && gallery->selectedKind() == TemplateTypes::Invoice);
        const qsizetype own = gallery->offlineTemplates.size();
        // The arguments are, in order, the edit flag, the template, the sale, the type and the
        // page format. A new template passes false and an empty QVariant where an edit passes true
        // and the model.
        fire(app.navigator()->pushNamed(
            QStringLiteral("/design-studio"),
            QVariantList{false, QVariant(), QVariant::fromValue(sales->sales.at(0)), "Invoice", "A5"}));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/design-studio"));
        auto* created = Registry::instance().findIfRegistered<DesignStudioController>();
        QVERIFY(created && !created->isEdit.value());
        QTRY_VERIFY(!created->isLoading.value());
        created->addNewWidget(QString(), true);
        QTest::mouseClick(shown<QWidget>(window, QStringLiteral("designSave")), Qt::LeftButton);
        QTRY_VERIFY(shown<QWidget>(window, QStringLiteral("SaveDialogueView")));
        QVERIFY(!shown<QWidget>(window, QStringLiteral("deleteTemplate")));
        confirm = nullptr;
        for (QAbstractButton* b : shownAll<QAbstractButton>(window))
            if (b->text() == QLatin1String("Save") && b->objectName() != QLatin1String("designSave")) confirm = b;
        QVERIFY(confirm);
        confirm->click();
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Created Successfully")), 10000);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));
        fire(gallery->getTemplate());  // opened by name, not from a card: the list is read again here
        // One more than the count taken before the designer was opened: the save created a
        // template and did not overwrite one.
        QTRY_COMPARE_WITH_TIMEOUT(gallery->offlineTemplates.size(), own + 1, 10000);

        // A saved one deleted from its settings, after the question.
        DesignStudioController* doomed = openFromGallery(app, QString());
        if (QTest::currentTestFailed()) return;
        // The id is copied now because the designer closes after the deletion, and doomed is not
        // to be used from then on.
        const QString doomedId = doomed->design.id.value_or(QString());
        QTest::mouseClick(shown<QWidget>(window, QStringLiteral("designSave")), Qt::LeftButton);
        QAbstractButton* remove = nullptr;
        QTRY_VERIFY((remove = shown<QAbstractButton>(window, QStringLiteral("deleteTemplate"))) != nullptr);
        remove->click();
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shown<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        yes->click();
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Delete Successfully")), 10000);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));
        QTRY_VERIFY_WITH_TIMEOUT(
            std::none_of(gallery->offlineTemplates.value().cbegin(), gallery->offlineTemplates.value().cend(),
                         [&](const TemplateModel& t) { return t.id == doomedId; }),
            10000);
    }

    // A table added from the library, its footers typed, a column renamed and another removed
    // through the property pane, saved; opened anew, every footer is under its own column.
    void tableColumnsSaveReopen() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        sale_screens::signInAndReadTheSales(app, f);
        if (QTest::currentTestFailed()) return;
        DesignStudioController* c = openFromGallery(app, QString());
        if (QTest::currentTestFailed()) return;
        auto* view = shown<design_studio::DesignStudioView>(window, QStringLiteral("DesignStudioView"));
        QVERIFY(view);
        const QString templateId = c->design.id.value_or(QString());

        QTest::mouseClick(shown<QPushButton>(window, QStringLiteral("rootAddNew")), Qt::LeftButton);
        QWidget* tile = nullptr;
        // Kind 7 is the tile whose node has the type "table", as the check after "Add" confirms.
        QTRY_VERIFY([&] {
            for (QWidget* t : shownAll<QWidget>(window, QStringLiteral("libraryTile")))
                if (t->property("kind").toInt() == 7) tile = t;
            return tile != nullptr;
        }());
        QTest::mouseClick(tile, Qt::LeftButton);
        QTest::mouseClick(shown<QWidget>(window, QStringLiteral("libraryAdd")), Qt::LeftButton);
        QTRY_COMPARE(c->design.widgetLinesV2.last().type, std::optional<QString>(QStringLiteral("table")));
        const QString tableId = c->design.widgetLinesV2.last().id.value_or(QString());
        const int columns = int(c->design.widgetLinesV2.last().children->size());
        // Each child of the table is one column head. Column 1 is removed later, so at least three
        // are needed to leave a column on either side of the gap and let a shifted footer show.
        QVERIFY(columns >= 3);
        QStringList titlesBefore;
        // An unset title is kept as an empty string, so index i stays column i. titles() would
        // skip it and move the later ones up.
        for (const TemplateWidgetModelV2& h : *c->design.widgetLinesV2.last().children)
            titlesBefore << h.title.value_or(QString());

        design_studio::TreeHeader* header = nullptr;
        QTRY_VERIFY((header = view->tree()->headerOf(tableId)) != nullptr);
        QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(60, 15));
        // The kind "page" can already be shown for another node, so the wait also asks for head1,
        // a part of the table's editor. The editor pointer is taken only after that.
        QTRY_VERIFY(view->properties()->shownKind() == QLatin1String("page") &&
                    view->properties()->editor()->findChild<QWidget*>(QStringLiteral("head1")));
        QTRY_VERIFY(view->properties()->editor()->isVisible());
        QWidget* pane = view->properties()->editor();
        // The table's groups start closed: the heads and the footers are opened as a user would.
        for (const char* group : {"Heading", "Footer"}) {
            auto* section = pane->findChild<CollapsibleSection*>(QString::fromLatin1(group));
            // A click on the header toggles the group, so it must be closed beforehand for the
            // click to open it.
            QVERIFY2(section && !section->isOpen(), group);
            QVERIFY2(section->header()->isVisible(), group);
            QTest::mouseClick(section->header(), Qt::LeftButton);
            QVERIFY2(section->isOpen() && section->bodyWidget()->isVisible(), group);
        }
        // Each column gets its own text, F0, F1, F2 and so on, so a footer that ends up under the
        // wrong column can be told from the right one. The typing comes before the removal, while
        // the indexes still match the original columns.
        for (int i = 0; i < columns; ++i) {
            QLineEdit* foot = pane->findChild<QWidget*>(QStringLiteral("footer%1").arg(i))
                                  ->findChild<QLineEdit*>(QStringLiteral("field"));
            foot->clear();
            QTest::keyClicks(foot, QStringLiteral("F%1").arg(i));
        }
        // Several line edits are named "field", so the search narrows from the head to its title
        // row first. The trailing space in "Title " is part of the object name and has to stay.
        QLineEdit* title = pane->findChild<QWidget*>(QStringLiteral("head0"))
                               ->findChild<QWidget*>(QStringLiteral("Title "))
                               ->findChild<QLineEdit*>(QStringLiteral("field"));
        title->clear();
        QTest::keyClicks(title, QStringLiteral("Renamed"));
        save(window, QStringLiteral("panel_table"));
        resizeUntilHeld(window, {1024, 700});
        save(window, QStringLiteral("panel_table"));
        resizeUntilHeld(window, {1366, 768});
        QTest::mouseClick(
            pane->findChild<QWidget*>(QStringLiteral("head1"))->findChild<QPushButton*>(QStringLiteral("removeColumn")),
            Qt::LeftButton);
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shown<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        yes->click();
        // The node is looked up by id at each poll, as a pointer kept from before the removal
        // might no longer be valid.
        QTRY_COMPARE(int(c->findNode(tableId)->children->size()), columns - 1);
        // The pane follows the model: with 5 columns, footer4 must be gone once 4 remain. The
        // editor is asked for anew because the one held in pane may have been replaced.
        QTRY_VERIFY(view->properties()->shownKind() == QLatin1String("page") &&
                    !view->properties()->editor()->findChild<QWidget*>(QStringLiteral("footer%1").arg(columns - 1)));

        QTest::mouseClick(shown<QWidget>(window, QStringLiteral("designSave")), Qt::LeftButton);
        QTRY_VERIFY(shown<QWidget>(window, QStringLiteral("SaveDialogueView")));
        QAbstractButton* confirm = nullptr;
        for (QAbstractButton* b : shownAll<QAbstractButton>(window))
            if (b->text() == QLatin1String("Save") && b->objectName() != QLatin1String("designSave")) confirm = b;
        QVERIFY(confirm);
        confirm->click();
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Saved Successfully")), 10000);
        QVERIFY(app.navigator()->back());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));
        auto* gallery = Registry::instance().find<InvoiceGalleryController>();
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(gallery->offlineTemplates.value().cbegin(), gallery->offlineTemplates.value().cend(),
                        [&](const TemplateModel& t) {
                            return t.id == templateId && titles(t.widgetLinesV2).contains(QStringLiteral("Renamed"));
                        }),
            10000);
        DesignStudioController* again = openFromGallery(app, QString());
        if (QTest::currentTestFailed()) return;
        QCOMPARE(again->design.id.value_or(QString()), templateId);
        const TemplateWidgetModelV2* table = again->findNode(tableId);
        QVERIFY(table && table->children && table->tableFooter);
        QStringList heads, feet, expectedHeads, expectedFeet;
        for (const TemplateWidgetModelV2& h : *table->children) heads << h.title.value_or(QString());
        for (const TemplateWidgetModelV2& cell : *table->tableFooter) feet << cell.title.value_or(QString());
        // With 4 columns the expected heads are "Renamed" and the old titles 2 and 3, and the
        // expected footers F0, F2 and F3. Had the removal dropped the head but not its footer
        // cell, F1 would still be in the list and the second comparison would fail.
        for (int i = 0; i < columns; ++i) {
            if (i == 1) continue;
            expectedHeads << (i == 0 ? QStringLiteral("Renamed") : titlesBefore.at(i));
            expectedFeet << QStringLiteral("F%1").arg(i);
        }
        QCOMPARE(heads, expectedHeads);
        QCOMPARE(feet, expectedFeet);
        QVERIFY(app.navigator()->back());
    }
};

// A template of 500 nodes: the previews rebuilt and the tree pane filled, each against its bound.
class TestDesignStudioBenchmark : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // No MyApp is built for the benchmark, so the user state is registered by hand before the
    // slot, and the registry is emptied after it.
    void init() { Registry::instance().putPermanent<UserstateController>(); }
    void cleanup() { Registry::instance().reset(); }

    void fiveHundredNodes() {
        TemplateModel t;
        t.version = 2;
        t.type = QStringLiteral("Invoice");
        t.pageFormat = QStringLiteral("A4");
        // 250 boxes, each holding a text: 500 nodes, every one with its row in the tree.
        TemplateModel scratch;
        // Kind 3 is the box and kind 0 the text. Replacing the children with exactly one text
        // fixes the count at 250 * 2 = 500, which the row count relies on.
        for (int i = 0; i < 250; ++i) {
            TemplateWidgetModelV2 box = design_studio::getWidget(3, scratch);
            box.fullWidth = true;
            box.height = 20.0;
            TemplateWidgetModelV2 inner = design_studio::getWidget(0, scratch);
            inner.title = QStringLiteral("Line %1").arg(i);
            box.children = QList<TemplateWidgetModelV2>{inner};
            t.widgetLinesV2.append(box);
        }
        auto* c = test::design_studio_open::openStudio(QVariantList{
            true, QVariant::fromValue(t), QVariant::fromValue(test::engine::saleWithLines(3)), "Invoice", "A4"});
        // The first load has to finish before the timing starts, or its work would fall into the
        // first round.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value(), 20000);
        c->setTab(1);
        // The fastest round is kept, which drops delays caused by the machine: rounds of 140, 95
        // and 110 ms give 95. The start value of 1e9 is higher than a real round, so the first one
        // replaces it.
        double previewMs = 1e9, treeMs = 1e9;
        for (int round = 0; round < benchRounds(5); ++round) {
            QElapsedTimer clock;
            clock.start();
            // await returns when the coroutine has finished, so the clock covers the whole
            // rebuild. Nanoseconds divided by 1e6 are milliseconds.
            test::await(c->getData());
            previewMs = std::min(previewMs, clock.nsecsElapsed() / 1e6);
            // A rebuild that stopped early with an error would look fast, so each round must also
            // have produced a preview tree.
            QVERIFY2(c->previewError.isEmpty(), qPrintable(c->previewError));
            QVERIFY(c->previewTree.value());
            // The tree is built before the clock restarts, which keeps its construction out of
            // treeMs, and it is destroyed at the end of the round, so a later notifyTemplate does
            // not update old trees too.
            design_studio::WidgetTree tree(c);
            clock.restart();
            c->notifyTemplate();
            treeMs = std::min(treeMs, clock.nsecsElapsed() / 1e6);
            // The count is read without waiting: the rows must be there when notifyTemplate
            // returns, or the time measured would not include them.
            QCOMPARE(tree.rowCount(), 500);
        }
        KEMORA_BENCH_ROW("design studio preview rebuild, 500 nodes", previewMs, 300, "ms");
        KEMORA_BENCH_ROW("design studio tree pane, 500 nodes", treeMs, 200, "ms");
    }
};

// Both classes declare Q_OBJECT in a .cpp file, so the moc output has to be included at the end,
// after their definitions.
KEMORA_TEST_MAIN(TestDesignStudioScreen)
KEMORA_TEST_MAIN(TestDesignStudioBenchmark)

}  // namespace tst_design_studio_screen

#include "tst_design_studio_screen.moc"
