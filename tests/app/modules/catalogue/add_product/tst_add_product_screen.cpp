// The product form in a real window against a real HTTP server: the layout by width, the tax code's
// label by product type, the tax fields by the settings' switches, "Enable Combo", the edit's
// differences, the keyboard order, the opening-stock panel, the permission gate, the form pushed
// without its route; and, signed in on the stand-in, a product made from the list's "New Product"
// shows in the list. PNGs of the new and edit forms at 1366 x 768, 1000 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/catalogue/add_product/controllers/add_product_controller.h"
#include "app/modules/catalogue/add_product/views/add_product_view.h"
#include "app/modules/catalogue/inventry/views/inventry_view.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/picture_picker.h"
#include "app/platform/registry.h"
#include "app/platform/translator.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/network_image.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/service_answer.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace tst_add_product_screen {

using namespace kemora;
using namespace kemora::test;
using kemora::add_product::AddProductLargeScreenView;
using kemora::add_product::AddProductMobileView;
using kemora::add_product::AddProductView;

namespace {

// The prefix of the API routes the test server answers. Init gives the program the same base
// without the final slash, so the two must stay in step: a route scripted under another prefix
// would not be the one the program asks for.
const QString kApi = QStringLiteral("/api/v1/");
using kemora::test::ok;

// The titles of the visible form rows ("Name", "HSN Code", ...), without their colon.
QStringList rowTitles(QWidget* root) {
    QStringList out;
    // isVisible is false for a label inside a hidden parent, so a row that is built but hidden is
    // left out. The last character is cut whatever it is: "HSN Code:" gives "HSN Code", and a
    // title without its colon would lose a letter.
    for (QLabel* l : root->findChildren<QLabel*>(QStringLiteral("formTitle")))
        if (l->isVisible()) out << l->text().chopped(1);
    return out;
}

// Looks for the shown widget of that name, then for a line edit below it. The result is null when
// the field is not shown, or when the name sits on the line edit itself, since findChild searches
// descendants. Callers that use the result directly must first know that the field is up.
QLineEdit* editOf(QWidget* root, const QString& name) {
    QWidget* w = test::shown<QWidget>(root, name);
    return w ? w->findChild<QLineEdit*>() : nullptr;
}

// The widget whose focus a field's line edit or combo box stands for.
bool focusIn(QWidget* root, const QString& name) {
    QWidget* w = test::shown<QWidget>(root, name);
    QWidget* f = QApplication::focusWidget();
    // isAncestorOf is false for the widget itself, so a field that takes the focus directly needs
    // the comparison with f. The focus widget is that of the whole application and is null while
    // no window of it has the focus, which gives false here.
    return w && f && (w == f || w->isAncestorOf(f));
}

// Stands in for the translation service: whatever the text and languages, the answer is the same
// word and comes without a wait. Init installs a new one and cleanup takes it out.
class FakeTranslator : public Translator {
public:
    bool isAvailable() const override { return true; }
    QCoro::Task<std::optional<QString>> translate(QString, QString, QString) override {
        co_return QStringLiteral("شاي");
    }
};

}  // namespace

// The gallery's pick of one file the test made, through the program's own preparation; the last
// result kept, so that the server can hand its picture back.
class PhotoPicker : public PicturePicker {
public:
    explicit PhotoPicker(QString path) : m_path(std::move(path)) {}
    QCoro::Task<PictureResult> pick(PictureRequest request) override {
        // The result is stored before it is returned, so whoever sees the pick finished can
        // already read its bytes or error from the member. The request is taken by value because
        // it has to live in the coroutine's frame across this wait.
        last = co_await preparePictureFiles({m_path}, request);
        co_return PictureResult(last);  // a copy: the task would move from a member it is handed
    }
    // Holds a default result until the first pick has finished. The test reads its outcome here,
    // and the server's GET handler takes the prepared picture's bytes from it.
    PictureResult last;

private:
    QString m_path;
};

// A camera's photo of `size`: a JPEG with detail in it, as a phone's would be.
bool writePhoto(const QString& path, QSize size) {
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(QColor(200, 180, 150));
    QPainter painter(&photo);
    // A band 120 pixels high starts at each 250th row, and its hue moves on by 37 degrees: y = 250
    // gives 37, y = 2500 gives 370 % 360 = 10. A photo 6000 high gets 24 bands, the last at y =
    // 5750.
    for (int y = 0; y < size.height(); y += 250)
        painter.fillRect(0, y, size.width(), 120, QColor::fromHsv((y / 250 * 37) % 360, 160, 200));
    // The painter must let go of the image before it is written, so it is ended here and not left
    // to its destructor, which would run after the save.
    painter.end();
    return photo.save(path, "JPEG", 85);
}

// Qt Test runs init and cleanup around each test function, and around each row of one with a _data
// slot, so a test starts with a new server, session and catalogue. Most tests then call openForm,
// which returns the loaded controller, act on the widgets with real mouse and key events, and
// compare the controller, the widgets and the requests the server recorded.
class TestAddProductScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServer> m_server;
    HostWindow m_window;
    // Taken from the Registry by init and valid until cleanup resets the Registry. Tests change
    // the signed-in user or the settings through it before they open the form.
    UserstateController* m_session = nullptr;

    void setTaxSwitches(bool gst, bool vat) {
        m_session->settingsModel.update([&](SettingsModel& s) {
            // emplace starts a new tax block and drops the former one, so both switches are set
            // here and nothing else of the old block survives. It has to come first, because the
            // next line reaches into the optional.
            s.tax.emplace().isGstEnable = gst;
            s.tax->isVatEnable = vat;
        });
    }

    // Opens "/add-product" (a new product, or `product` to edit) in a window of `size`.
    AddProductController* openForm(QSize size, const QJsonObject& product = {}) {
        // The page under the form is named "list", so the form is pushed on top of something and
        // can be left with back(). Null is returned when the window does not open, and the callers
        // check for it.
        if (!m_window.open(QStringLiteral("list"), size, &AppPages::table())) return nullptr;
        // The route takes a list of two arguments, and the product is the second. An empty object
        // is passed on as an invalid QVariant, which is how the form is asked for a new product
        // and not an edit.
        auto t =
            m_window.nav()->pushNamed(QStringLiteral("/add-product"),
                                      QVariantList{QVariant(), product.isEmpty() ? QVariant() : QVariant(product)});
        // The route's result is not waited for: the form has to stay open while the test works on
        // it.
        Q_UNUSED(t);
        // The registration is checked before find is called, so a route that has not put up its
        // controller gives a null for the caller's QVERIFY.
        AddProductController* c = Registry::instance().isRegistered<AddProductController>()
                                      ? Registry::instance().find<AddProductController>()
                                      : nullptr;
        // Waits for the two tax schemes that init scripts, so the fields can be read as soon as
        // this returns. A test that scripts another number of schemes, or holds an answer back,
        // would run into the timeout and get null; loadingVeil opens its page itself for that
        // reason.
        if (!c || !waitUntil([c] { return !c->isLoading() && c->taxSchemes.size() == 2; })) return nullptr;
        return c;
    }

    // Without a window the picture is of the test's own host window; newProductFromTheList passes
    // the signed-in program's window. The name "edit_1366x768" is saved as
    // "add_product_edit_1366x768".
    void save(const QString& name, QWidget* window = nullptr) {
        saveSettledAs(window ? window : m_window.host(), QStringLiteral("add_product_") + name);
    }

    // The values are tied to the checks in editShowsTheCopy: two tags for two chips, one combo
    // line to remove, and the variation line's 84 for the "84.0" in the purchase price field. The
    // line's location is loc-1, one of the two that init sets up.
    static QJsonObject editedProduct() {
        return {{"_id", "p-1"},
                {"name", "Masala Tea 250g"},
                {"sku", "SKU-1002"},
                {"isStockManaged", true},
                {"isEnabled", true},
                {"isVariable", true},
                {"isCombo", true},
                {"openingStock", 5},
                {"type", "Product"},
                {"category", QJsonObject{{"_id", "cat-1"}, {"name", "Groceries"}}},
                {"unit", QJsonObject{{"_id", "unit-pcs"}, {"name", "Pieces"}}},
                {"tags", QJsonArray{"hot", "leaf"}},
                {"badges", QJsonArray{"New"}},
                {"comboLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "c-1"}, {"name", "Cup"}}},
                                                      {"quantity", 2},
                                                      {"purchasePriceExc", 40},
                                                      {"unitMrp", 60},
                                                      {"unit_price", 55}}}},
                {"variationLines", QJsonArray{QJsonObject{{"_id", "l-1"},
                                                          {"location", "loc-1"},
                                                          {"openingStock", 5},
                                                          {"purchasePriceExc", 84},
                                                          {"mrpInc", 130},
                                                          {"salePriceInc", 120}}}}};
    }

private Q_SLOTS:
    // A camera's photo (36 MP, 35 MP) is picked on the form, goes up, and its tile shows it; one over
    // the picture caps is refused with its reason, told, and nothing goes up.
    void pickedPhotoIsShown_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("refusal");  // empty: shown
        QTest::newRow("6000 x 6000") << QSize(6000, 6000) << QString();
        QTest::newRow("7000 x 5000") << QSize(7000, 5000) << QString();
        // This is 45 million pixels, against 36 and 35 million in the rows that are accepted. The
        // message begins with the file's name, so it depends on the test writing its photo as
        // photo.jpg.
        QTest::newRow("9000 x 5000") << QSize(9000, 5000)
                                     << QStringLiteral(
                                            "photo.jpg: The picture is too large to open (9000 × 5000 pixels)");
    }
    void pickedPhotoIsShown() {
        QFETCH(QSize, size);
        QFETCH(QString, refusal);
        // The directory is removed with its file when this object goes out of scope, so it is
        // declared ahead of the picker that reads from it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(writePhoto(path, size));
        auto owned = std::make_unique<PhotoPicker>(path);
        // Ownership moves to PicturePicker in the next line, so a plain pointer is kept to read
        // the result. It holds until the guard below takes the picker out.
        PhotoPicker* picker = owned.get();
        PicturePicker::install(std::move(owned));
        // A failed QVERIFY returns from the function at once, so the picker is taken out by a
        // guard and not by a last line that might not be reached.
        auto restore = qScopeGuard([] { PicturePicker::install(nullptr); });
        const QString address = m_server->baseUrl().toString() + QStringLiteral("/files/photo.jpg");
        m_server->on(kApi + "files", ScriptedAnswer::json(ok(QJsonObject{{"path", address}})), "POST");
        // The answer is worked out when the request arrives, not when the route is set up: at this
        // point nothing has been picked and there are no bytes to serve. The test gets back the
        // very picture that was prepared for the upload.
        m_server->on(
            QStringLiteral("files/photo.jpg"),
            [picker](const test::RecordedRequest&) {
                return ScriptedAnswer::raw(picker->last.pictures.value(0).bytes, 200, "image/jpeg");
            },
            "GET");
        test::ToastRecorder toasts;
        AddProductController* c = openForm({1400, 900});
        QVERIFY(c);
        // Whatever the controller asks through confirm is answered with yes, so no dialog waits
        // for a user.
        c->confirm = [](QString) -> QCoro::Task<bool> { co_return true; };
        QAbstractButton* tile = nullptr;
        // The lookup is repeated until the tile is shown, and the pointer is kept from the try
        // that succeeded. The extra brackets mark the assignment as meant.
        QTRY_VERIFY((tile = test::shown<QAbstractButton>(m_window.host(), "uploadTile")));
        tile->click();
        if (!refusal.isEmpty()) {
            QTRY_VERIFY(picker->last.failed());
            // The whole list is compared, so the refusal has to be told exactly once and with no
            // other message beside it.
            QTRY_COMPARE(toasts.messages(), QStringList{refusal});
            QVERIFY(c->imagePath().isEmpty());
            QVERIFY(m_server->requestsTo(kApi + "files", "POST").isEmpty());
            return;
        }
        // Preparing a photo of 36 million pixels can take longer than the five seconds QTRY allows
        // by default, so this wait and the one for the tile get thirty.
        QTRY_VERIFY_WITH_TIMEOUT(c->product().images == QStringList{address}, 30000);
        QVERIFY2(picker->last.picked(), qPrintable(picker->last.error));
        NetworkImage* shown = nullptr;
        // The widget is looked up again on each try, and finished is asked only once it is there.
        // Whether a picture really came is checked apart, by hasImage in the next line.
        QTRY_VERIFY_WITH_TIMEOUT((shown = test::shown<NetworkImage>(m_window.host())) && shown->finished(), 30000);
        QVERIFY(shown->hasImage());
        QVERIFY(toasts.messages().isEmpty());
    }

    // The order matters: the server comes first, then the base address, then the routes, and only
    // then the controllers. The catalogue controller's categories are waited for further down, so
    // their answer must be in place before it is created.
    void init() {
        m_server = std::make_unique<TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        // The next free SKU. layoutByWidth and pushedWithoutTheRoute expect this number as the
        // text "1008".
        m_server->on(kApi + "product/sku", ScriptedAnswer::json(ok(1008)), "GET");
        m_server->on(kApi + "brand",
                     ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "b-1"}, {"name", "Leafy"}}})), "GET");
        // openForm waits for exactly these two schemes, and taxFieldsBySwitches expects the first,
        // tax-5, after one press of Arrow Down. Their number and order are therefore part of the
        // tests.
        m_server->on(
            kApi + "tax",
            ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "tax-5"}, {"name", "GST 5%"}, {"value", 5}},
                                               QJsonObject{{"_id", "tax-18"}, {"name", "GST 18%"}, {"value", 18}}})),
            "GET");
        m_server->on(kApi + "unit",
                     ScriptedAnswer::json(
                         ok(QJsonArray{QJsonObject{{"_id", "unit-kg"}, {"name", "Kilogram"}, {"shortName", "Kg"}}})),
                     "GET");
        m_server->on(
            kApi + "category",
            ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "cat-1"}, {"name", "Groceries"}, {"uId", "C1"}}})),
            "GET");
        m_server->on(kApi + "product/search/v2",
                     ScriptedAnswer::json(ok(QJsonObject{{"docs", QJsonArray{}}, {"totalDocs", 0}})), "GET");
        m_server->on(kApi + "variation", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        m_session = Registry::instance().put<UserstateController>();
        UserModel admin;
        // An admin without a role gets the form. The gate test replaces this user with one who is
        // no admin and has a role.
        admin.admin = true;
        admin.business = QStringLiteral("biz-1");
        m_session->user.set(admin);
        BusinessModel business;
        business.id = QStringLiteral("biz-1");
        business.country = QStringLiteral("India");
        m_session->business.set(business);
        LocationModel main;
        main.id = QStringLiteral("loc-1");
        main.name = QStringLiteral("Main Store");
        LocationModel godown;
        godown.id = QStringLiteral("loc-2");
        godown.name = QStringLiteral("Godown");
        business.locations = QList<LocationModel>{main, godown};
        // Set a second time, now that the business carries its locations. They are the same two
        // that go into allLocations.
        m_session->business.set(business);
        m_session->allLocations.assign({main, godown});
        // The current location decides where a new opening-stock line starts: openingStockPanel
        // expects "Main Store" first and then moves the line to "Godown".
        m_session->selectedLocation.set(main);
        m_session->isArabicEnabled.set(true);
        // GST on and VAT off is the starting state, and the "HSN Code" row that
        // serviceRelabelsTheTaxCode looks for depends on it.
        setTaxSwitches(true, false);
        auto* inventory = Registry::instance().put<InventryController>(Scope::Session);
        // The first load of the categories is over before a test begins.
        // addCategoryReloadsTheCategories relies on this, because it counts the requests from then
        // on.
        QVERIFY(waitUntil([inventory] { return inventory->categories.size() == 1; }));
        Translator::install(std::make_unique<FakeTranslator>());
    }
    void cleanup() {
        // The teardown goes from the users to what they use: the window with its widgets first,
        // then the controllers in the Registry, then the translator and the base address. The
        // server goes last, so that it is still there while the others are taken down.
        m_window.close();
        Registry::instance().reset();
        Translator::install(nullptr);
        installation::reset();
        m_server.reset();
    }

    // 700 is the small layout; 800 the large one with the images panel under the cards; 1400 the
    // large one with the panel in its own column.
    void layoutByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("panelColumn");
        QTest::newRow("700") << 700 << "AddProductMobileView" << false;
        QTest::newRow("800") << 800 << "AddProductMediumScreenView" << false;
        QTest::newRow("1400") << 1400 << "AddProductLargeScreenView" << true;
    }
    void layoutByWidth() {
        QFETCH(int, width);
        QFETCH(QString, layout);
        QFETCH(bool, panelColumn);
        QVERIFY(openForm({width, 800}));
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, layout));
        QWidget* view = test::shown<QWidget>(host, layout);
        // The layout fills the page's width.
        QTRY_COMPARE(view->width(), width);
        // shown returns a pointer, and the cast to bool turns "found" into a value that can be
        // compared with the row's expectation. The search starts at the layout, so a column
        // elsewhere in the window would not count.
        QCOMPARE(bool(test::shown<QWidget>(view, "imagesColumn")), panelColumn);
        QWidget* panel = test::shown<QWidget>(view, "imagesAndTags");
        QVERIFY(panel);
        if (layout == QLatin1String("AddProductMediumScreenView")) {
            // Inside the form's scroll area, under the cards.
            QVERIFY(test::shown<QWidget>(view, "formScroll")->isAncestorOf(panel));
        }
        QCOMPARE(test::shown<QLabel>(host, "pageTitle")->text(), QStringLiteral("Add New Product"));
        // The server answered with the number 1008, and the field has to show it as plain digits
        // without a decimal part.
        QCOMPARE(editOf(host, "skuField")->text(), QStringLiteral("1008"));
    }

    // "Service" relabels the tax code field; "Product" restores it; the code typed stays.
    void serviceRelabelsTheTaxCode() {
        QVERIFY(openForm({1366, 768}));
        QWidget* host = m_window.host();
        QTRY_VERIFY(rowTitles(host).contains("HSN Code"));
        QCOMPARE(editOf(host, "taxIdField")->placeholderText(), QStringLiteral("Enter HSN Code"));
        // The code is typed with key events and not set by the program, so the checks below show
        // that what a user entered outlives the change of label.
        editOf(host, "taxIdField")->setFocus();
        QTest::keyClicks(editOf(host, "taxIdField"), "1006");
        auto* types = test::shown<CustomToggleButtons>(host, "productTypeSwitch");
        // The switch is one widget that holds both segments, so the click is aimed at the middle
        // of a segment's rectangle: 1 is "Service" and 0, used further down, is "Product".
        QTest::mouseClick(types, Qt::LeftButton, {}, types->segmentRect(1).center());
        QTRY_VERIFY(rowTitles(host).contains("SAC Code"));
        QVERIFY(!rowTitles(host).contains("HSN Code"));
        QCOMPARE(editOf(host, "taxIdField")->placeholderText(), QStringLiteral("Enter SAC Code"));
        QCOMPARE(editOf(host, "taxIdField")->text(), QStringLiteral("1006"));
        QTest::mouseClick(types, Qt::LeftButton, {}, types->segmentRect(0).center());
        QTRY_VERIFY(rowTitles(host).contains("HSN Code"));
        QCOMPARE(editOf(host, "taxIdField")->text(), QStringLiteral("1006"));
    }

    // The settings' tax switches decide the tax fields; with both on, a VAT choice shows in both.
    void taxFieldsBySwitches_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("GST") << 1366 << true << false << QStringList{"HSN Code", "Tax Percentage", "Brand"}
                             << QStringList{"VAT Percentage"};
        QTest::newRow("VAT") << 1366 << false << true << QStringList{"VAT Percentage", "Brand"}
                             << QStringList{"HSN Code", "Tax Percentage"};
        QTest::newRow("both") << 1366 << true << true
                              << QStringList{"HSN Code", "Tax Percentage", "VAT Percentage", "Brand"} << QStringList{};
        // In the small layout none of the three tax rows shows, even with VAT on; at 1366 the same
        // switches bring up "VAT Percentage". This row pins that difference down.
        QTest::newRow("VAT, small") << 700 << false << true << QStringList{"Brand"}
                                    << QStringList{"HSN Code", "Tax Percentage", "VAT Percentage"};
    }
    void taxFieldsBySwitches() {
        QFETCH(int, width);
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        // The switches are set before the form is opened, so it is built with them from the start.
        setTaxSwitches(gst, vat);
        AddProductController* c = openForm({width, 800});
        QVERIFY(c);
        QWidget* host = m_window.host();
        // "Brand" is expected in each of the rows, so its appearance tells that the form's rows
        // are up. Without this wait, a title could count as absent merely because nothing had been
        // laid out yet.
        QTRY_VERIFY(rowTitles(host).contains("Brand"));
        const QStringList titles = rowTitles(host);
        for (const QString& t : shown) QVERIFY2(titles.contains(t), qPrintable(t));
        for (const QString& t : absent) QVERIFY2(!titles.contains(t), qPrintable(t));
        if (gst && vat) {
            QComboBox* vatBox = test::shown<CustomDropDownList>(host, "vatField")->comboBox();
            vatBox->setFocus();
            // Arrow Down on a closed combo box moves its selection without opening the list, so
            // one press picks the first scheme, tax-5.
            QTest::keyClick(vatBox, Qt::Key_Down);
            QTRY_COMPARE(c->product().taxScheme ? c->product().taxScheme->id.value_or(QString()) : QString(),
                         QStringLiteral("tax-5"));
            // The lambda looks the box up again on each try, so the check does not depend on a
            // pointer taken before the choice was made. A box that is not shown counts as "not
            // yet".
            QTRY_VERIFY([&] {
                auto* tax = test::shown<CustomDropDownList>(host, "taxSchemeField");
                return tax && tax->value() == QLatin1String("tax-5");
            }());
            // The choice hands the focus to "Mangement Mode".
            QTRY_VERIFY(focusIn(host, "modeField"));
        }
    }

    // "Enable Combo" makes the product a combo and shows the combo table with its entry row; off
    // again, it is none and the table goes. A new product shows "Enable Variations", an edit not.
    void comboAndVariationsBoxes() {
        AddProductController* c = openForm({1366, 768});
        QVERIFY(c);
        QWidget* host = m_window.host();
        // Made after the form has opened, so it records what the switches cause. The check further
        // down wants it still empty: turning the combo on and off must raise no message.
        ToastRecorder toasts;
        auto* combo = test::shown<CustomToggleButtonV2>(host, "comboSwitch");
        QVERIFY(combo);
        QVERIFY(!test::shown<QWidget>(host, "comboTable"));
        // The click goes to the switch inside the labelled widget; a click at the middle of the
        // whole widget might land beside it.
        QTest::mouseClick(combo->switchControl(), Qt::LeftButton);
        QTRY_VERIFY(c->product().isCombo.value_or(false));
        QTRY_VERIFY(test::shown<QWidget>(host, "comboTable") && test::shown<QWidget>(host, "comboEntryRow"));
        QVERIFY(combo->switchControl()->isChecked());
        QVERIFY(test::shown<QWidget>(host, "comboProductPicker"));
        QTest::mouseClick(combo->switchControl(), Qt::LeftButton);
        QTRY_VERIFY(!c->product().isCombo.value_or(false));
        QTRY_VERIFY(!test::shown<QWidget>(host, "comboTable"));
        // Turning the switch off must leave no combo lines behind in the controller, where they
        // would not show now that the table is gone.
        QVERIFY(c->comboLines.value().isEmpty());
        QVERIFY(toasts.messages().isEmpty());
        QVERIFY(test::shown<QWidget>(host, "variationsBox"));
        QVERIFY(!test::shown<QWidget>(host, "variationsTable"));
        QTest::mouseClick(test::shown<CustomToggleButtonV2>(host, "variationsSwitch")->switchControl(), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(host, "variationsTable"));
        QVERIFY(c->product().isVariable.value_or(false));
        auto* scroll = test::shown<QScrollArea>(host, "formScroll");
        QTRY_VERIFY(test::shown<QWidget>(host, "variationEntryRow"));
        // The entry row can lie below the visible part of the form, so it is scrolled into view
        // before the picture is taken.
        scroll->ensureWidgetVisible(test::shown<QWidget>(host, "variationEntryRow"));
        save("new_variations_1366x768");
    }

    // An edit: the title, no variations box, the combo table with its line, read-only prices with
    // their note; a removed combo line goes.
    void editShowsTheCopy() {
        AddProductController* c = openForm({1366, 768}, editedProduct());
        QVERIFY(c);
        QWidget* host = m_window.host();
        QTRY_COMPARE(test::shownText<QLabel>(host, "pageTitle"), QStringLiteral("Edit Product"));
        QVERIFY(!test::shown<QWidget>(host, "variationsBox"));
        QVERIFY(test::shown<QWidget>(host, "comboTable"));
        QVERIFY(test::shown<QWidget>(host, "pricesNote"));
        QVERIFY(editOf(host, "purchasePriceField")->isReadOnly());
        // The price comes from the product's variation line, where it is the number 84, and the
        // field shows it with one decimal.
        QCOMPARE(editOf(host, "purchasePriceField")->text(), QStringLiteral("84.0"));
        QCOMPARE(editOf(host, "nameField")->text(), QStringLiteral("Masala Tea 250g"));
        // Two tags give two chips of this name. The product's badge "New" must not be counted
        // among them.
        QCOMPARE(host->findChildren<QWidget*>("tagChip").size(), 2);
        save("edit_1366x768");
        QTest::mouseClick(test::shown<QWidget>(host, "removeComboLine"), Qt::LeftButton);
        QTRY_COMPARE(c->comboLines.size(), 0);
        QTRY_VERIFY(!test::shown<QWidget>(host, "removeComboLine"));
        // A tag chip's delete removes that tag and leaves the badges.
        QTest::mouseClick(test::shown<QWidget>(host, "tagChipDelete"), Qt::LeftButton);
        // The click goes to the first delete button found, which belongs to "hot", so "leaf" is
        // what has to remain.
        QTRY_COMPARE(c->product().tags, QStringList{"leaf"});
        QCOMPARE(c->product().badges, QStringList{"New"});
    }

    // Enter from Name goes to Unit, a unit choice to Category, a category choice to the second
    // name, then the prices and the sale-price tax type; Arrow Down moves on from the Name field.
    void keyboardOrder() {
        AddProductController* c = openForm({1366, 768});
        QVERIFY(c);
        QWidget* host = m_window.host();
        // The test sets no focus itself: the form has to put it in Name when it opens. From here
        // on the keys go to whatever widget has the focus, so a wrong step shows up at the next
        // check.
        QTRY_VERIFY(focusIn(host, "nameField"));
        QTest::keyClicks(QApplication::focusWidget(), "Tea");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(focusIn(host, "unitPicker"));
        QTest::keyClicks(QApplication::focusWidget(), "Kil");
        auto* unit = test::shown<PickerCore>(host, "unitPicker");
        // Enter takes the highlighted option, so the test waits until the search has finished and
        // "Kil" has left one unit. Pressed earlier, it would act on a list still being loaded.
        QTRY_VERIFY(unit->isPopupOpen() && unit->optionCount() == 1 && !unit->isLoading());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(c->product().unit && c->product().unit->id == QStringLiteral("unit-kg"));
        QTRY_VERIFY(focusIn(host, "categoryPicker"));
        QTest::keyClicks(QApplication::focusWidget(), "gro");
        auto* category = test::shown<PickerCore>(host, "categoryPicker");
        QTRY_VERIFY(category->isPopupOpen() && category->optionCount() == 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(c->product().category && c->product().category->id == QStringLiteral("cat-1"));
        QTRY_VERIFY(focusIn(host, "name2Field"));
        const QStringList order{"purchasePriceField", "mrpField", "salePriceField", "taxTypeField"};
        // Starts with the focus in the second name and presses Enter once for each field in the
        // list. The field's name is the failure message, so a broken chain tells where it broke.
        for (const QString& next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY2(focusIn(host, next), qPrintable(next));
        }
        // The arrow keys: Down from Name reaches the next control, Up comes back.
        editOf(host, "nameField")->setFocus();
        QTRY_VERIFY(focusIn(host, "nameField"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Only the fact that the focus leaves Name is checked, not which control receives it. The
        // Up key must then bring it back.
        QTRY_VERIFY(!focusIn(host, "nameField"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTRY_VERIFY(focusIn(host, "nameField"));
    }

    // The small layout binds no keys: Arrow Down leaves the focus in Name.
    void smallLayoutBindsNoKeys() {
        QVERIFY(openForm({700, 900}));
        QWidget* host = m_window.host();
        QLineEdit* name = editOf(host, "nameField");
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QTest::keyClick(name, Qt::Key_Down);
        // The event has been handled once the next one arrives.
        QTest::keyClick(name, Qt::Key_A);
        // The text "a" shows that the second key has been handled and, with it, the Arrow Down
        // before it, so a focus still in Name is a result and not just an event not yet processed.
        QCOMPARE(name->text(), QStringLiteral("a"));
        QVERIFY(name->hasFocus());
        QVERIFY(!test::shown<QWidget>(host, "openingStockButton"));
        QVERIFY(test::shown<QWidget>(host, "smallActionBar"));
    }

    // The opening-stock panel: a line added stands at the current location until another is chosen
    // (its title shows which), "Back" keeps the finished line and the stock input shows the total.
    void openingStockPanel() {
        AddProductController* c = openForm({1366, 768});
        QVERIFY(c);
        QWidget* host = m_window.host();
        editOf(host, "purchasePriceField")->setText("10");
        // setText does not emit textEdited as typing would, so the controller's text is set beside
        // the field's and both hold 10 before the panel opens.
        c->purchasePriceController.setText("10");
        QTest::mouseClick(test::shown<QWidget>(host, "openingStockButton"), Qt::LeftButton);
        QWidget* panel = nullptr;
        QTRY_VERIFY((panel = test::shown<QWidget>(host, "openingStockEntry")) != nullptr);
        QTest::mouseClick(test::shown<QWidget>(panel, "addOpeningStockLine"), Qt::LeftButton);
        // The title label is searched for on each try, because the cards are drawn again when a
        // line changes and an earlier pointer might not outlive that.
        QTRY_VERIFY([&] {
            QLabel* title = test::shown<QLabel>(panel, "openingStockLineTitle");
            return title && title->text() == QLatin1String("Item: 1 - Main Store");
        }());
        QCOMPARE(c->product().variationLines->at(0).location.value_or(QString()), QStringLiteral("loc-1"));
        // Another location is chosen in the line's picker; the cards are drawn again with its name.
        auto* location = test::shown<PickerCore>(panel, "lineLocation");
        QVERIFY(location);
        QLineEdit* where = location->findChild<QLineEdit*>();
        where->setFocus();
        // Typed in small letters to find "Godown", which leaves one of the two locations in the
        // list.
        QTest::keyClicks(where, "godown");
        QTRY_VERIFY(location->isPopupOpen() && location->optionCount() == 1);
        // This choice has the cards drawn again, so neither the picker nor its line edit is used
        // past this point; the title and the stock field are looked up anew.
        QTest::keyClick(where, Qt::Key_Return);
        QTRY_VERIFY([&] {
            QLabel* title = test::shown<QLabel>(panel, "openingStockLineTitle");
            return title && title->text() == QLatin1String("Item: 1 - Godown");
        }());
        QCOMPARE(c->product().variationLines->at(0).location.value_or(QString()), QStringLiteral("loc-2"));
        QLineEdit* stock = nullptr;
        QTRY_VERIFY((stock = editOf(panel, "line0_openingStock")) != nullptr);
        stock->setFocus();
        stock->selectAll();
        QTest::keyClicks(stock, "3x.5");  // the letter is refused
        QCOMPARE(stock->text(), QStringLiteral("3.5"));
        save("opening_stock_1366x768");
        CancelButton* back = nullptr;
        // The button is found by its title, since the panel may hold other buttons of the same
        // class. If none fits, the pointer stays null and the check after the loop fails.
        for (CancelButton* b : panel->findChildren<CancelButton*>())
            if (b->isVisible() && b->options().title == QLatin1String("Back")) back = b;
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(host, "openingStockEntry"));
        // The total of the lines is 3.5, as there is a single line with 3.5. The controller and
        // the visible field are compared separately, because one could be updated without the
        // other.
        QCOMPARE(c->openingStockController.text(), QStringLiteral("3.5"));
        QCOMPARE(editOf(host, "openingStockField")->text(), QStringLiteral("3.5"));
        QCOMPARE(c->product().variationLines->size(), 1);
    }

    // Without "Inventory Management" or "Add New Product" the page is "Access Denied".
    void gate_data() {
        // Either of the two permissions is enough by itself. The third row has a permission that
        // belongs to another task and must not open the form.
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        QTest::newRow("inventory") << QStringList{"Inventory Management"} << true;
        QTest::newRow("add product") << QStringList{"Add New Product"} << true;
        QTest::newRow("other") << QStringList{"Add Sale"} << false;
    }
    void gate() {
        QFETCH(QStringList, permissions);
        QFETCH(bool, granted);
        // Replaces init's admin before the page is opened. With admin off, the role's permissions
        // are what the page has to go by.
        UserModel user;
        user.admin = false;
        user.business = QStringLiteral("biz-1");
        UserRoleModel role;
        role.permissions = permissions;
        user.role = role;
        m_session->user.set(user);
        QVERIFY(m_window.open(QStringLiteral("list"), {1366, 768}, &AppPages::table()));
        auto t = m_window.nav()->pushNamed(QStringLiteral("/add-product"));
        Q_UNUSED(t);
        QWidget* host = m_window.host();
        // The view itself appears in all the rows; the gate decides inside it whether the form or
        // the notice is drawn. Waiting for the view first makes sure that the page has been
        // reached.
        QTRY_VERIFY(test::shown<AddProductView>(host));
        QTRY_COMPARE(bool(test::shown<QWidget>(host, "AddProductLargeScreenView")), granted);
        // From its first frame the layout fills the window's width.
        if (granted) QCOMPARE(test::shown<QWidget>(host, "AddProductLargeScreenView")->width(), host->width());
        bool denied = false;
        for (QLabel* l : host->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == QLatin1String("Access Denied")) denied = true;
        QCOMPARE(denied, !granted);
        if (!granted) save("denied_1366x768");
    }

    // "Add Category" opens the category form; when it closes the catalogue's categories load again,
    // and the form's picker offers that list.
    void addCategoryReloadsTheCategories() {
        AddProductController* c = openForm({1366, 768});
        QVERIFY(c);
        QWidget* host = m_window.host();
        // The categories have already been loaded by now, so the number of requests is noted here
        // and the test looks for exactly one more, not for a fixed total.
        const qsizetype loadsBefore = m_server->requestsTo(kApi + "category").size();
        // The route now answers with two categories. The second one, Kitchen, is what tells the
        // reloaded list from the one loaded at the start.
        m_server->on(kApi + "category",
                     ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "cat-1"}, {"name", "Groceries"}},
                                                        QJsonObject{{"_id", "cat-2"}, {"name", "Kitchen"}}})),
                     "GET");
        QTest::mouseClick(test::shown<QWidget>(host, "addCategoryButton"), Qt::LeftButton);
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/add-category"));
        // The category form is left without anything being saved, and the reload is still
        // expected.
        QVERIFY(m_window.nav()->back());
        QTRY_COMPARE(m_server->requestsTo(kApi + "category").size(), loadsBefore + 1);
        QTRY_COMPARE(c->categories().size(), 2);
    }

    // Until the SKU has come the large layout is covered by the loading veil; the small one shows at once.
    void loadingVeil() {
        // The SKU request is never answered, so the form stays in its loading state for the whole
        // test. For the same reason the page is opened without openForm, which waits for the
        // loading to end.
        m_server->on(kApi + "product/sku", ScriptedAnswer::silence(), "GET");
        QVERIFY(m_window.open(QStringLiteral("list"), {1366, 768}, &AppPages::table()));
        auto t = m_window.nav()->pushNamed(QStringLiteral("/add-product"));
        Q_UNUSED(t);
        QWidget* host = m_window.host();
        QWidget* veil = nullptr;
        QTRY_VERIFY((veil = test::shown<QWidget>(host, "loadingOverlay")) != nullptr);
        QWidget* view = test::shown<QWidget>(host, "AddProductLargeScreenView");
        QTRY_COMPARE(veil->size(), view->size());
        // A click anywhere lands on the veil, not on the form under it.
        for (QPoint at : {view->rect().center(), QPoint(40, 40), QPoint(view->width() - 40, view->height() - 40)}) {
            // childAt returns the topmost child at that point, which is the veil or something
            // inside it, such as the spinner. Any other widget there would mean that a part of the
            // form can still be clicked.
            QWidget* hit = view->childAt(at);
            QVERIFY(hit == veil || veil->isAncestorOf(hit));
        }
        // The spinner turns, so the picture is taken as it is (it never settles).
        QVERIFY(host->grab().save(screenshotDir() + QStringLiteral("/add_product_loading_1366x768.png")));
        // The window is made narrower while the SKU is still missing, so the small layout is
        // tested in the same loading state and must come up without the veil.
        m_window.host()->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(host, "AddProductMobileView"));
        QVERIFY(!test::shown<QWidget>(host, "loadingOverlay"));
    }

    // Another screen's "add product": the controller registered by it, the view pushed without the route.
    void pushedWithoutTheRoute() {
        QVERIFY(m_window.open(QStringLiteral("purchase"), {1366, 768}, &AppPages::table()));
        // Registers the controller as the other screen would, since the view is pushed here
        // without the route. No product is handed over, so the form must come up as a new one.
        Registry::instance().lazyPut<AddProductController>();
        auto t = m_window.nav()->push([] { return new AddProductView; });
        Q_UNUSED(t);
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, "AddProductLargeScreenView"));
        AddProductController* c = Registry::instance().find<AddProductController>();
        QTRY_COMPARE(c->skuController.text(), QStringLiteral("1008"));
        QVERIFY(!c->isEdit());
        QTRY_VERIFY(!test::shown<QWidget>(host, "loadingOverlay"));
        QVERIFY(m_window.nav()->back());
        // Leaving the page has to take the controller out of the Registry even though the route
        // was not the one to register it; a later form would otherwise find the old one.
        QTRY_VERIFY(!Registry::instance().isRegistered<AddProductController>());
    }

    // Signed in on the stand-in: "New Product" on the list, the form filled by keyboard, "Save";
    // the list shows the product after its reload.
    void newProductFromTheList() {
        // Declared first and therefore destroyed last, so the process still runs while the
        // signed-in program is taken down.
        test::StandinProcess standin;  // ended when the test ends
        QVERIFY2(standin.start(), qPrintable(standin.error()));
        const QString base = standin.base();
        m_window.close();
        SignedInProgram prog(base, Toasts::recorded);
        // A failed check inside a helper's code does not return from this function, so the test
        // asks for it and stops before it uses a program that did not start.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;
        auto* shell = window->findChild<layout::LayoutView*>();
        auto* inventory = Registry::instance().find<InventryController>();
        QTRY_COMPARE(inventory->categories.size(), 4);
        shell->navigator()->push(QStringLiteral("/inventry"));
        // Waits for all twelve products and the end of the loading, so that the list is settled
        // before the form is opened and the thirteen at the end can only come from the save.
        QTRY_VERIFY(test::shown<inventry::InventryLargescreenView>(window) && inventory->productList.size() == 12 &&
                    !inventory->isLoading());  // with the bills' materials

        QTest::mouseClick(test::shown<QWidget>(window, "newProductButton"), Qt::LeftButton);
        QWidget* form = nullptr;
        QTRY_VERIFY((form = test::shown<QWidget>(window, "AddProductLargeScreenView")) != nullptr);
        QTRY_COMPARE(editOf(form, "skuField")->text(), QStringLiteral("1013"));  // after the twelve
        QTRY_VERIFY(!test::shown<QWidget>(form, "loadingOverlay"));
        QTRY_VERIFY(focusIn(form, "nameField"));
        QTest::keyClicks(QApplication::focusWidget(), "Green Tea 100g");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(focusIn(form, "unitPicker"));
        QTest::keyClicks(QApplication::focusWidget(), "Pie");
        auto* unit = test::shown<PickerCore>(form, "unitPicker");
        QTRY_VERIFY(unit->isPopupOpen() && unit->optionCount() == 1 && !unit->isLoading());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(focusIn(form, "categoryPicker"));
        QTest::keyClicks(QApplication::focusWidget(), "Groc");
        auto* category = test::shown<PickerCore>(form, "categoryPicker");
        QTRY_VERIFY(category->isPopupOpen() && category->optionCount() == 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The fields follow the order in which Enter moves the focus. Here the category's Enter
        // leads straight to the purchase price, while in keyboardOrder, where isArabicEnabled is
        // set, the second name comes in between.
        for (const auto& [field, price] :
             {std::pair{"purchasePriceField", "50"}, {"mrpField", "80"}, {"salePriceField", "75"}}) {
            QTRY_VERIFY2(focusIn(form, field), field);
            auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(edit);
            // The field may already hold a price, so its text is selected and the typing replaces
            // it instead of adding to it.
            edit->selectAll();
            QTest::keyClicks(edit, price);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        save(QStringLiteral("end_to_end_filled_1366x768"), window);
        QTest::mouseClick(test::shown<QWidget>(form, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains("Product saved successfully"), 10000);
        QTRY_VERIFY(!test::shown<QWidget>(window, "AddProductLargeScreenView"));
        // Both conditions must hold in the same try: the new name is in the list and the list has
        // 13 entries, the twelve from before and this one. A product listed twice would make 14
        // and fail.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const ProductModel& p : inventory->productList.value())
                    if (p.name == QStringLiteral("Green Tea 100g")) return inventory->productList.size() == 13;
                return false;
            }(),
            10000);
        const QImage list = grabSettled(window);
        QVERIFY(list.save(screenshotDir() + QStringLiteral("/add_product_end_to_end_list_1366x768.png")));
    }

    void screenshots_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("edit");
        // Three sizes with two modes each make six rows, with names such as "edit 700x900". The
        // row name is built at run time, which is why addRow with a format is used.
        for (QSize s : {QSize(1366, 768), QSize(1000, 768), QSize(700, 900)})
            for (bool edit : {false, true})
                QTest::addRow("%s %dx%d", edit ? "edit" : "new", s.width(), s.height()) << s << edit;
    }
    void screenshots() {
        QFETCH(QSize, size);
        QFETCH(bool, edit);
        QVERIFY(openForm(size, edit ? editedProduct() : QJsonObject{}));
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, "nameField"));
        // The picture is taken once the loading veil is gone, otherwise it would cover the large
        // form.
        QTRY_VERIFY(!test::shown<QWidget>(host, "loadingOverlay"));
        save(QStringLiteral("%1_%2x%3").arg(edit ? "edit" : "new").arg(size.width()).arg(size.height()));
        // The lower part of the form: stock, switches, combo and variations, the buttons.
        for (QScrollArea* scroll : host->findChildren<QScrollArea*>())
            if (scroll->isVisible() && scroll->widget() && scroll->widget()->findChild<QWidget*>("descriptionField"))
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // Taken after the form's scroll area, known by the description field inside it, has been
        // moved to its end. The name differs by the suffix, as in
        // "add_product_new_1366x768_lower".
        save(QStringLiteral("%1_%2x%3_lower").arg(edit ? "edit" : "new").arg(size.width()).arg(size.height()));
    }
};

// Stands inside the namespace so that the class is found by its short name. The class with
// Q_OBJECT is declared in a source file and not in a header, so its generated moc code is included
// at the very end.
KEMORA_TEST_MAIN(TestAddProductScreen)
}  // namespace tst_add_product_screen

#include "tst_add_product_screen.moc"
