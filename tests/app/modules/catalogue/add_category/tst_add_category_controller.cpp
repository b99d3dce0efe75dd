// The category form against a real HTTP server: the parent choice never offers the category itself
// or one below it, an edit whose category did not load sends nothing, the code shows "uId", and a
// new category is posted with the business while a child without a parent is refused.
#include "app/modules/catalogue/add_category/controllers/add_category_controller.h"
#include "app/modules/catalogue/add_category/views/add_category_view.h"
#include "app/modules/catalogue/inventry/views/category_view.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/picture_picker.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/top_bars.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/one_picture.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace tst_add_category_controller {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// A category with just an id, a name and, if given, a parent that carries nothing but its id.
// category("b", "a") has the id "b", the name "Name b", the parent "a" and the child flag set.
CategoryModel category(const char* id, const char* parent = nullptr) {
    CategoryModel c;
    c.id = QString::fromLatin1(id);
    c.name = QStringLiteral("Name ") + QString::fromLatin1(id);
    if (parent) {
        CategoryModel p;
        p.id = QString::fromLatin1(parent);
        c.parentCategory = p;
        c.isChild = true;
    }
    return c;
}

// Keeps the order of the list, so comparisons check the order as well. A category without an id
// shows as an empty string instead of dropping out.
QStringList ids(const QList<CategoryModel>& list) {
    QStringList out;
    for (const CategoryModel& c : list) out << c.id.value_or(QString());
    return out;
}

}  // namespace

// Each case gets its own server with scripted answers, and the controllers reach it through the
// installation's API address. A case adds the answers it needs, drives the form through the
// controller or the window, then reads the recorded requests to see what was sent. The registry
// holds the controllers, so pointers from put() and find() are good only until cleanup().
class TestAddCategoryController : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;

private Q_SLOTS:
    // Runs before every data row too, so no row sees the requests of another.
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        // An empty category list for whatever loads it. It is bound to GET, so the cases can
        // script POST or PATCH on the same path beside it.
        server->on("/category", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}), "GET");
    }
    void cleanup() {
        // The controllers go first and the server last, so nothing is left that could still call
        // it.
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    void parentChoiceLeavesOutItselfAndItsDescendants_data() {
        QTest::addColumn<QString>("editing");
        QTest::addColumn<QStringList>("offered");
        // The tree is a > b > c, with d on its own. Editing "b" drops "b" and its child "c", which
        // leaves "a" and "d"; editing "a" drops the whole chain, "c" included, though "c" is two
        // levels down.
        QTest::newRow("middle of a chain") << "b" << QStringList{"a", "d"};
        QTest::newRow("top of a chain") << "a" << QStringList{"d"};
        QTest::newRow("leaf") << "c" << QStringList{"a", "b", "d"};
        QTest::newRow("new category") << "" << QStringList{"a", "b", "c", "d"};
    }
    void parentChoiceLeavesOutItselfAndItsDescendants() {
        QFETCH(QString, editing);
        QFETCH(QStringList, offered);
        auto* inventory = Registry::instance().put<InventryController>();
        // The controller's own first load must be over before the list is filled by hand, or its
        // empty answer would replace the list. Both conditions count: not loading could also mean
        // that the request has not gone out yet.
        QVERIFY(test::waitUntil([&] { return !server->requestsTo("/category").isEmpty() && !inventory->isLoading(); }));
        inventory->categories.assign({category("a"), category("b", "a"), category("c", "b"), category("d")});
        for (const CategoryModel& c : inventory->categories.value()) {
            const QJsonObject json = c.toJson();
            // An edit loads its category by id from this path, so each one needs an answer of its
            // own.
            server->on("/category/" + c.id.value_or(QString()),
                       ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", json}}));
        }
        auto* form = Registry::instance().put<AddCategoryController>();
        // The "new category" row gives no arguments, so the form has no category to leave out and
        // offers all four.
        if (!editing.isEmpty()) {
            // An empty first entry, true and an id open the form as an edit and start the load of
            // that category.
            form->setArguments(QVariantList{QVariant(), true, editing});
            QVERIFY(test::waitUntil([&] { return !form->isLoading(); }));
        }
        QCOMPARE(ids(form->parentOptions()), offered);
        form->setChild(true);
        form->setParentCategory(editing);  // not offered: nothing changes
        // Passes with no parent or with a different one: "b" was loaded with the parent "a" and
        // may keep it. The last term lets the "new category" row through, where there is no id to
        // compare.
        QVERIFY(!form->category().parentCategory || form->category().parentCategory->id != editing ||
                editing.isEmpty());
    }

    // The load fails: Save is off and nothing is sent, with or without a name typed.
    void anEditWhoseLoadFailedSendsNothing() {
        // Made before the load starts, so that the failure's toast is recorded.
        test::ToastRecorder toasts;
        server->on("/category/c9", ScriptedAnswer::json(QJsonObject{{"success", false}}, 500));
        auto* form = Registry::instance().put<AddCategoryController>();
        form->setArguments(QVariantList{QVariant(), true, "c9"});
        QVERIFY(test::waitUntil([&] { return !form->isLoading(); }));
        // The form stays an edit after the failed load, and Save is off.
        QVERIFY(form->isEdit());
        QVERIFY(!form->canSave());
        QVERIFY(toasts.messages().contains("Category could not be loaded"));
        form->nameController.setText("Tea");
        // Calls the handler directly, past the button that is off: the handler itself has to
        // refuse.
        QVERIFY(!test::await(form->saveHandler()));
        // Looks at every request the server got, not just those to one path, so a save sent
        // elsewhere would be noticed too.
        for (const auto& r : server->requests) QVERIFY2(r.method == "GET", r.method.constData());
    }

    // An edit loads the category: the code shows "uId"; Save sends it back with its "_id".
    void anEditSendsItsIdAndShowsTheCode() {
        server->on(
            "/category/c1",
            ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data", QJsonObject{{"_id", "c1"}, {"uId", "CAT-7"}, {"name", "Tea"}, {"description", "Leaves"}}}}));
        // The change goes to the collection's path, not to "/category/c1"; which category is meant
        // stands in the body's "_id".
        server->on("/category",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", "c1"}}}}), "PATCH");
        auto* form = Registry::instance().put<AddCategoryController>();
        form->setArguments(QVariantList{QVariant(), true, "c1"});
        QVERIFY(test::waitUntil([&] { return !form->isLoading(); }));
        QCOMPARE(form->codeController.text(), QStringLiteral("CAT-7"));
        QCOMPARE(form->nameController.text(), QStringLiteral("Tea"));
        QVERIFY(form->canSave());
        form->nameController.setText("Green Tea");
        QVERIFY(test::await(form->saveHandler()));
        QList<test::RecordedRequest> patches;
        for (const auto& r : server->requests)
            if (r.method == "PATCH") patches << r;
        // A failed QCOMPARE leaves the test function, so first() below is not reached with an
        // empty list.
        QCOMPARE(patches.size(), 1);
        const QJsonObject body = patches.first().json().toObject();
        QCOMPARE(body.value("_id").toString(), QStringLiteral("c1"));
        QCOMPARE(body.value("uId").toString(), QStringLiteral("CAT-7"));  // read-only: sent as it came
        QCOMPARE(body.value("name").toString(), QStringLiteral("Green Tea"));
    }

    // The image tile in the form's window: a picture from the gallery is uploaded at once to "files"
    // (folder "product_category"); the answer's path shows in the tile and goes out with the save. A
    // refused upload keeps the form without an image; nothing picked sends nothing.
    void imageTile_data() {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("accepted");
        // Serves twice: as the path in the server's answer and as the image the form must hold
        // afterwards.
        QTest::addColumn<QString>("image");
        QTest::newRow("uploaded") << true << true << "https://cdn.example/product_category/tea.jpg";
        QTest::newRow("refused") << true << false << "";
        // Nothing is uploaded in this row, so the value of "accepted" plays no part.
        QTest::newRow("nothing picked") << false << false << "";
    }
    void imageTile() {
        QFETCH(bool, picked);
        QFETCH(bool, accepted);
        QFETCH(QString, image);
        test::ToastRecorder toasts;
        auto* session = Registry::instance().putPermanent<UserstateController>();
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tea.jpg"));
        QImage picture(24, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // A real file on disk, since the upload sends its content; the ending of the name makes it
        // a JPEG. The directory is deleted at the end of the function, after the upload.
        QVERIFY(picture.save(file));
        // An empty path stands for a user who closes the gallery without a choice.
        auto gallery = std::make_unique<test::OnePicture>(picked ? file : QString(), QStringLiteral("tea.jpg"),
                                                          QStringLiteral("image/jpeg"));
        // The pointer is taken before the picker is handed over, so the test can still read what
        // it was asked. It must not be used once another picker is installed.
        test::OnePicture* asked = gallery.get();
        PicturePicker::install(std::move(gallery));
        // Runs on every way out, including the early return of a failed check, so later cases do
        // not get this picker.
        const auto restore = qScopeGuard([] { PicturePicker::install(nullptr); });
        server->on("/files",
                   ScriptedAnswer::json(
                       QJsonObject{{"success", accepted}, {"data", QJsonObject{{"_id", "m1"}, {"path", image}}}}),
                   "POST");
        server->on("/category",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", "n1"}}}}), "POST");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Categories")));
        host.nav()->push([] { return new add_category::AddCategoryView; });
        QWidget* tile = nullptr;
        // The page is built on later turns of the event loop, so the search is repeated, and the
        // assignment inside the check keeps the widget that was found.
        QTRY_VERIFY((tile = test::shown<QWidget>(host.host(), QStringLiteral("categoryImageTile"))) != nullptr);
        // The picture is a child widget that exists only when there is an image; the check after
        // the upload relies on the same sign.
        QVERIFY(!tile->findChild<QWidget*>(QStringLiteral("categoryImage")));
        QTest::mouseClick(tile, Qt::LeftButton);
        // One click asks for exactly one picture.
        QTRY_COMPARE(asked->asked.size(), 1);
        QCOMPARE(asked->asked.first().source, PictureSource::gallery);
        QCOMPARE(asked->asked.first().quality, std::optional<int>(70));
        auto* form = Registry::instance().find<AddCategoryController>();
        if (picked) {
            QTRY_COMPARE(server->requestsTo("/files").size(), 1);
            const test::RecordedRequest upload = server->requestsTo("/files").first();
            // The body is compared as raw bytes, so the JSON with the folder must be compact: a
            // space after the colon would already fail.
            QVERIFY(upload.body.contains("name=\"theFile\""));
            QVERIFY(upload.body.contains("{\"folder\":\"product_category\"}"));
            // The server records the request before the form has handled the answer; imageUrl()
            // may be read only after that.
            QTRY_VERIFY(!form->isLoading());
        }
        QCOMPARE(form->imageUrl(), image);
        // Looks the tile up again, as the one clicked above may have been replaced when the image
        // changed.
        QTRY_VERIFY((tile = test::shown<QWidget>(host.host(), QStringLiteral("categoryImageTile"))) != nullptr);
        QCOMPARE(tile->findChild<QWidget*>(QStringLiteral("categoryImage")) != nullptr, !image.isEmpty());
        // Expected in the "refused" row alone: an accepted upload has no failure to tell, and
        // without a picture there was no upload.
        QCOMPARE(toasts.messages().contains(QStringLiteral("Update Failed")), picked && !accepted);
        if (!picked) QVERIFY(server->requestsTo("/files").isEmpty());
        if (!image.isEmpty())
            QVERIFY(test::grabSettled(host.host())
                        .save(test::screenshotDir() + QStringLiteral("/category_form_image_1366x768.png")));
        form->nameController.setText(QStringLiteral("Tea"));
        // Saves in all three rows: a refused upload or an empty choice does not keep the category
        // from being posted.
        QVERIFY(test::await(form->saveHandler()));
        QList<test::RecordedRequest> posts;
        for (const auto& r : server->requestsTo("/category"))
            if (r.method == "POST") posts << r;
        QCOMPARE(posts.size(), 1);
        // For the rows without an image this holds whether "image" is sent empty or left out,
        // because toString() gives an empty string for both.
        QCOMPARE(posts.first().json().toObject().value("image").toString(), image);
        host.close();
    }

    // Up and Down step through the form's controls; typing keys stay in the field.
    void arrowKeysStepThroughTheForm() {
        auto* session = Registry::instance().putPermanent<UserstateController>();
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Categories")));
        // Key focus needs an active window; without one QApplication::focusWidget() returns null.
        host.host()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.host()));
        host.nav()->push([] { return new add_category::AddCategoryView; });
        QWidget* name = nullptr;
        QTRY_VERIFY((name = test::shown<QWidget>(host.host(), QStringLiteral("nameField"))) != nullptr);
        // The named widget is the frame around the input; the line edit inside it takes the focus.
        auto* nameEdit = name->findChild<QLineEdit*>();
        nameEdit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), nameEdit);
        QTest::keyClick(nameEdit, Qt::Key_Down);
        QWidget* next = QApplication::focusWidget();
        // Does not fix which control comes next, only that Down leaves the name field. The next
        // step must then reach a third control, so jumping to and fro between two would fail.
        QVERIFY(next && next != nameEdit);
        QTest::keyClick(next, Qt::Key_Down);
        QWidget* third = QApplication::focusWidget();
        QVERIFY(third && third != next && third != nameEdit);
        // keyClick() delivers the key before it returns, so the focus can be read at once. Up has
        // to retrace the same controls in reverse.
        QTest::keyClick(third, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), nameEdit);
        host.close();
    }

    // The small category page: icon buttons in a small window; narrow inside a wide window it keeps
    // the labelled "Refresh", "New Category" and "Import".
    void categoryPageButtons_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("labelled");
        // The page is 500 wide in both rows and only the window differs, so these rows show that
        // the window's width picks the kind of button, not the page's.
        QTest::newRow("narrow page in a 1366 window") << 1366 << true;
        QTest::newRow("600 window") << 600 << false;
    }
    void categoryPageButtons() {
        QFETCH(int, windowWidth);
        QFETCH(bool, labelled);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        auto* page = new inventry::CategoryMobileScreenView;
        page->setFixedWidth(500);
        row->addWidget(page);
        // The stretch takes the rest of the window, so the page stays at the left edge.
        row->addStretch(1);
        window.resize(windowWidth, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The argument carries only a type: callers pass a null pointer that is never read.
        const auto shown = [&](auto* sample) {
            using Button = std::remove_pointer_t<decltype(sample)>;
            QStringList out;
            for (auto* b : page->findChildren<Button*>())
                if (b->isVisible() && b->metaObject() == &Button::staticMetaObject &&
                    b->objectName() != QLatin1String("backButton"))
                    out << b->objectName();
            return out;
        };
        const QStringList labelledShown =
            labelled ? QStringList{"refreshButton", "newCategoryButton", "importButton"} : QStringList{};
        const QStringList iconsShown = labelled ? QStringList{} : QStringList{"refreshButton"};
        // Retried because the buttons may be built after the window is shown; once this holds, the
        // other two kinds are compared straight away.
        QTRY_COMPARE(shown(static_cast<AppBarButton*>(nullptr)), labelledShown);
        QCOMPARE(shown(static_cast<AppBarButtonMobile*>(nullptr)), iconsShown);
        // On a small window "New Category" floats under the list instead.
        QCOMPARE(shown(static_cast<RoundedIconButton*>(nullptr)),
                 labelled ? QStringList{} : QStringList{"newCategoryButton"});
        QVERIFY(test::grabSettled(&window).save(test::screenshotDir() +
                                                QStringLiteral("/category_page_in_%1.png").arg(windowWidth)));
    }

    void aNewCategory_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("child");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("sent");
        // A new category is confirmed with the same "Updated" text as the toast here shows.
        QTest::newRow("saved") << "Snacks" << false << "Category Updated successfully" << true;
        QTest::newRow("no name") << "" << false << "Please fill in all the required fields" << false;
        QTest::newRow("child without parent")
            << "Snacks" << true << "Please choose a parent category since child mode is enabled" << false;
    }
    void aNewCategory() {
        QFETCH(QString, name);
        QFETCH(bool, child);
        QFETCH(QString, toast);
        QFETCH(bool, sent);
        test::ToastRecorder toasts;
        auto* session = Registry::instance().putPermanent<UserstateController>();
        BusinessModel business;
        business.id = QStringLiteral("biz-1");
        // The business comes from the session, not from a field of the form; it has to be in place
        // before the save.
        session->business.set(business);
        server->on("/category",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", "n1"}}}}), "POST");
        auto* form = Registry::instance().put<AddCategoryController>();
        // Empty arguments mean a new category: nothing is fetched, so the form is ready without a
        // wait.
        form->setArguments({});
        QVERIFY(!form->isEdit());
        QVERIFY(!form->isLoading());
        form->nameController.setText(name);
        // No parent is ever chosen here, so the child flag alone must be enough to stop the save
        // in the third row.
        form->setChild(child);
        // The handler's result tells whether the category was saved, which is the same value as
        // "sent" in each row.
        QCOMPARE(test::await(form->saveHandler()), sent);
        QVERIFY2(toasts.messages().contains(toast), qPrintable(toasts.messages().join('|')));
        const auto posts = server->requestsTo("/category");
        QList<test::RecordedRequest> made;
        // The path is also used to read the list, so only the POSTs are counted.
        for (const auto& r : posts)
            if (r.method == "POST") made << r;
        QCOMPARE(made.size(), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(made.first().json().toObject().value("business").toString(), QStringLiteral("biz-1"));
            const QJsonValue id = made.first().json().toObject().value("_id");
            // A missing "_id" and a null one are both fine; any value made up by the form would
            // fail.
            QVERIFY2(id.isUndefined() || id.isNull(), qPrintable(made.first().body));  // the server gives the id
        }
    }
};

KEMORA_TEST_MAIN(TestAddCategoryController)
}  // namespace tst_add_category_controller

#include "tst_add_category_controller.moc"
