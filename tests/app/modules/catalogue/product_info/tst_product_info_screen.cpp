// The product info panel and the camera scan screen in a real window against a real HTTP server:
// the panel's texts, pictures and thumbnails, stock tiles, add to cart twice → one line of two and
// the badge 1, a line the cart cannot sell, the empty panel; the scan screen's torch, ring and first
// code (scripted, and decoded by the real decoder from a zint-drawn picture); and, signed in on the
// stand-in, the small dashboard → Scan → a drawn Code 128 → the info panel → the cart badge. PNGs at
// 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/helpers/haptics.h"
#include "app/modules/catalogue/product_info/controllers/product_info_controller.h"
#include "app/modules/catalogue/product_info/views/product_info_view.h"
#include "app/modules/catalogue/scan_product/controllers/scan_product_controller.h"
#include "app/modules/point_of_sale/cart/views/cart_view.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/camera_scan_source.h"
#include "app/widgets/network_image.h"
#include "tests/support/code_pictures.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/images.h"
#include "tests/support/scripted_scan_source.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tst_product_info_screen {

using namespace kemora;
using namespace kemora::test;

namespace {

// Both the scripted answers and the request counts are keyed by this prefix, so it has to stay
// equal to the path of the base address set in init() plus a closing slash.
const QString kInfoApi = QStringLiteral("/api/v1/");

// The pictures differ only in colour, which tells them apart in the saved PNGs; the checks
// themselves compare picture addresses and never pixels.
QByteArray pngOf(const QColor& color) {
    return test::pngBytes(color, {60, 40}, QImage::Format_RGB32);
}

// Builds one variation axis in the nested form the server sends: typedAxis("Size", "M") gives an
// "id" object with "_id" "t-Size" and "name" "Size", next to "value" "M".
QJsonObject typedAxis(const QString& type, const QString& value) {
    return {{"id", QJsonObject{{"_id", QString("t-" + type)}, {"name", type}}}, {"value", value}};
}

}  // namespace

// Every test starts from init(): a fresh server, an admin at "Main Store" and an empty cart, all
// torn down by cleanup(). The tests can therefore run alone or in any order. The class is declared
// in a .cpp file with Q_OBJECT, so the .moc include at the end of the file has to stay.
class TestProductInfoScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServer> m_server;
    // One window object serves all tests; each test opens it at its own size and cleanup() closes
    // it again.
    HostWindow m_window;
    // Points at the controller that init() puts in the Registry. It is valid only until the
    // Registry is reset, so dashboardScanToCart(), which resets it early, must not use it
    // afterwards.
    UserstateController* m_session = nullptr;
    // Counts the calls that reach the recorder set in init(), which lets a test check the
    // vibration without a device.
    int m_pulses = 0;

    // The one product the scripted search returns. Its two lines are chosen so that every summary
    // text has a checkable value: sale prices 150 and 180, MRPs 200 and 190, and a best discount
    // of (200 - 150) / 200 = 25 % on the first line against about 5 % on the second. The second
    // line sits at "loc-x", which allLocations does not hold.
    QJsonObject infoProduct() const {
        // The picture addresses must be absolute and point at the server of this test, so they are
        // put together at call time from its base address.
        const QString base = m_server->baseUrl().toString();
        return {{"_id", "p1"},
                {"name", "Cotton Shirt"},
                {"sku", "SKU-1001"},
                {"isEnabled", true},
                {"isFeatured", true},
                {"isVariable", true},
                {"isStockManaged", true},
                {"unit", QJsonObject{{"name", "Pieces"}, {"shortName", "pcs"}}},
                {"category", QJsonObject{{"_id", "c1"}, {"name", "Clothing"}}},
                {"brand", QJsonObject{{"_id", "b1"}, {"name", "Weave"}}},
                {"images",
                 QJsonArray{QString(base + "/img/a.png"), QString(base + "/img/b.png"), QString(base + "/img/c.png")}},
                {"variationLines", QJsonArray{QJsonObject{{"_id", "v1"},
                                                          {"subSku", "SKU-1001-M"},
                                                          {"variation1", typedAxis("Size", "M")},
                                                          {"location", "loc-1"},
                                                          {"inStock", 5},
                                                          {"purchasePriceExc", 400},
                                                          {"mrpInc", 200},
                                                          {"salePriceInc", 150}},
                                              QJsonObject{{"_id", "v2"},
                                                          {"subSku", "SKU-1001-L"},
                                                          {"variation1", typedAxis("Size", "L")},
                                                          {"variation2", typedAxis("Colour", "Blue")},
                                                          {"location", "loc-x"},
                                                          {"inStock", 2},
                                                          {"purchasePriceExc", 420},
                                                          {"mrpInc", 190},
                                                          {"salePriceInc", 180}}}}};
    }

    // Opens the home page, pushes the info panel over it and returns the panel once it is ready to
    // be read, or null when a step fails. QVERIFY cannot be used here because it expands to a
    // plain return, so each caller has to check the result before using it.
    QWidget* openInfo(QSize size, const QVariant& arguments) {
        if (!m_window.open(QStringLiteral("home"), size, &AppPages::table())) return nullptr;
        auto t = m_window.nav()->pushNamed(QStringLiteral("/product-info"), arguments);
        Q_UNUSED(t);
        QWidget* view = nullptr;
        // The condition stores the widget it finds in the outer variable, so when the wait
        // succeeds "view" is already set.
        if (!waitUntil([&] { return (view = test::shown<product_info::ProductInfoView>(m_window.host())) != nullptr; }))
            return nullptr;
        auto* c = Registry::instance().find<ProductInfoController>();
        // Both parts are needed: the controller must have finished loading and the body must be on
        // screen. Reading the labels after only one of them could meet the panel half way through
        // its change.
        if (!waitUntil([c, view] { return !c->isLoading() && test::shown<QWidget>(view, QStringLiteral("infoBody")); }))
            return nullptr;
        return view;
    }

    void save(const QString& name, QWidget* window = nullptr) {
        saveSettledAs(window ? window : m_window.host(), name);
    }

private Q_SLOTS:
    // The order matters. The server comes first because its address goes into the settings, and
    // the settings and the session come before the cart controller and the screens that work from
    // them.
    void init() {
        m_pulses = 0;
        Haptics::setRecorder([this] { ++m_pulses; });
        m_server = std::make_unique<TestServer>();
        // No closing slash here, while kInfoApi ends in one; together they address the same paths.
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        // The answer is a function and not a fixed body, so the product is built anew for each
        // request with the address of the server then running.
        m_server->on(
            kInfoApi + "product/search",
            [this](const RecordedRequest&) {
                return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{infoProduct()}}});
            },
            "GET");
        m_server->on("/img/a.png", ScriptedAnswer::raw(pngOf(QColor(0xE5, 0x73, 0x73)), 200, "image/png"));
        m_server->on("/img/b.png", ScriptedAnswer::raw(pngOf(QColor(0x64, 0xB5, 0xF6)), 200, "image/png"));
        m_server->on("/img/c.png", ScriptedAnswer::raw(pngOf(QColor(0x81, 0xC7, 0x84)), 200, "image/png"));
        m_session = Registry::instance().put<UserstateController>();
        UserModel admin;
        admin.admin = true;
        LocationModel main;
        main.id = QStringLiteral("loc-1");
        main.name = QStringLiteral("Main Store");
        // The user still lists a store the business no longer has: its lines show "N/A".
        LocationModel gone;
        gone.id = QStringLiteral("loc-x");
        gone.name = QStringLiteral("Old Store");
        admin.locations = QList<LocationModel>{main, gone};
        // The admin's own list names both stores, while allLocations below holds only "loc-1".
        // That difference is what turns "loc-x" into an unknown location for the stock tiles.
        m_session->user.set(admin);
        m_session->allLocations.assign({main});
        // With "loc-1" selected, line v1 can be sold and line v2 cannot. infoPanel() and the
        // second half of cartSearchByCode() both depend on this.
        m_session->selectedLocation.set(main);
        Registry::instance().put<CartController>(&cart::newCartController);  // as sign-in builds it
    }
    // Tears down from the outside in: the window and its views go before the controllers in the
    // Registry, and the server goes last so that nothing still open loses it early.
    void cleanup() {
        m_window.close();
        // The factories set by the scan tests capture a local variable of the test by reference.
        // They must be dropped here, before a later test could open a scan screen through one of
        // them.
        setBarcodeScanSourceFactory({});
        // The recorder captures this object, so it is taken out again and does not outlive the
        // test that counts with it.
        Haptics::setRecorder({});
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }

    // The panel of a found product: texts, chips, thumbnails, tiles; add twice; a line not for sale.
    void infoPanel() {
        // The route takes its arguments as a list whose first entry is the code to look up.
        QWidget* view = openInfo({1366, 768}, QVariantList{QStringLiteral("SKU-1001")});
        QVERIFY(view);
        QCOMPARE(test::shownText(view, "productName"), QStringLiteral("Cotton Shirt"));
        QCOMPARE(test::shownText(view, "skuText"), QStringLiteral("SKU: SKU-1001"));
        // The range runs from the lowest to the highest sale price of the two lines, 150 and 180,
        // each with one decimal.
        QCOMPARE(test::shownText(view, "salePriceText"), QStringLiteral("₹ 150.0 - 180.0"));
        // The larger of the two MRPs, 200 and 190, here with two decimals and not one as in the
        // price ranges.
        QCOMPARE(test::shownText(view, "maxMrpText"), QStringLiteral("200.00"));
        // The trailing space belongs to the label's text, so the comparison needs it. The number
        // is the first line's discount: (200 - 150) / 200 = 25 %.
        QCOMPARE(test::shownText(view, "maxDiscountText"), QStringLiteral("25 "));
        QCOMPARE(test::shownText(view, "statusChip"), QStringLiteral("Active"));
        QCOMPARE(test::shownText(view, "featuredChip"), QStringLiteral("Featured"));
        QCOMPARE(test::shownText(view, "unitText"), QStringLiteral("Pieces"));
        QCOMPARE(test::shownText(view, "purchasePriceText"), QStringLiteral("400.0 - 420.0"));
        QCOMPARE(test::shownText(view, "categoryText"), QStringLiteral("Clothing"));
        QCOMPARE(test::shownText(view, "brandText"), QStringLiteral("Weave"));

        // Thumbnails left to right follow the product's images; the first is large and marked.
        const auto thumbs = [&] {
            // The list is gathered anew on every call, so a check after a click never works with
            // widget pointers taken before it.
            QList<QWidget*> out;
            for (QWidget* w : view->findChildren<QWidget*>(QStringLiteral("thumbnail")))
                if (w->isVisible()) out << w;
            // findChildren() follows the object tree, which need not be the order on screen.
            // Sorting by the global x position makes index 0 the leftmost thumbnail.
            std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
                return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
            });
            return out;
        };
        QTRY_COMPARE(thumbs().size(), 3);
        const QString base = m_server->baseUrl().toString();
        // Gives an empty text while no large picture is shown, so the retrying comparison below
        // can try again instead of reading through a null pointer.
        const auto largeUrl = [&] {
            auto* picture = test::shown<QWidget>(view, QStringLiteral("largePicture"));
            return picture ? picture->property("url").toString() : QString();
        };
        QCOMPARE(largeUrl(), base + "/img/a.png");
        QVERIFY(thumbs().at(0)->property("current").toBool());
        // Index 2 is the third picture, c.png. The click goes to the button inside the thumbnail,
        // because that is the widget that takes it.
        QTest::mouseClick(thumbs().at(2)->findChild<QAbstractButton*>(QStringLiteral("thumbnailButton")),
                          Qt::LeftButton);
        QTRY_COMPARE(largeUrl(), base + "/img/c.png");
        // The size is tested first so that at(2) stays in range on every retry. The mark must have
        // moved: set on the third thumbnail and gone from the first.
        QTRY_VERIFY(thumbs().size() == 3 && thumbs().at(2)->property("current").toBool() &&
                    !thumbs().at(0)->property("current").toBool());

        // The tiles: closed at first; the one at an unknown location reads "N/A" and cannot be sold here.
        QList<QWidget*> tiles = view->findChildren<QWidget*>(QStringLiteral("stockTile"));
        // The tiles come in the order of the product's variation lines, so index 0 is v1 at
        // "loc-1" and index 1 is v2 at "loc-x".
        QCOMPARE(tiles.size(), 2);
        // The cast is unchecked and relies on the name "stockTile" being given to StockTile
        // widgets only.
        auto* tile = static_cast<product_info::StockTile*>(tiles.at(1));
        QVERIFY(!tile->isExpanded());
        // The point near the top left corner is given on purpose; without one, QTest clicks the
        // centre of the widget.
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, 12));
        QVERIFY(tile->isExpanded());
        QCOMPARE(test::shownText(tile, "stock:Location"), QStringLiteral("N/A"));
        // The line's stock of 2 is printed with two decimals. The batch below reads "N/A" because
        // the line carries none.
        QCOMPARE(test::shownText(tile, "stock:Stock Qty"), QStringLiteral("2.00"));
        QCOMPARE(test::shownText(tile, "stock:Batch"), QStringLiteral("N/A"));
        QVERIFY(!tile->findChild<QAbstractButton*>(QStringLiteral("addToCartButton"))->isEnabled());

        // Add the sellable line twice: one cart line of two, the badge 1.
        QVERIFY(!test::shown<QLabel>(m_window.host(), "cartBadge"));
        // Tile 0 is line v1, whose location is the selected one, so its button has to be enabled.
        auto* add = tiles.at(0)->findChild<QAbstractButton*>(QStringLiteral("addToCartButton"));
        QVERIFY(add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_COMPARE(test::shownText(m_window.host(), "cartBadge"), QStringLiteral("1"));
        // The button is looked up again, because the first add may have rebuilt the tiles and left
        // the earlier pointer behind.
        add = view->findChildren<QWidget*>(QStringLiteral("stockTile"))
                  .at(0)
                  ->findChild<QAbstractButton*>(QStringLiteral("addToCartButton"));
        QTest::mouseClick(add, Qt::LeftButton);
        auto* cart = Registry::instance().find<CartController>();
        // Compared without a retry, so the second add has to be complete by the time the click
        // returns. Adding the same line again raises its quantity and makes no second line.
        QCOMPARE(cart->cartLines.size(), 1);
        QCOMPARE(cart->lineTexts("quantity").at(0), QStringLiteral("2.0"));
        // The badge counts cart lines and not pieces: one line with quantity 2.0 still shows "1".
        QCOMPARE(test::shownText(m_window.host(), "cartBadge"), QStringLiteral("1"));

        // Refresh looks up the same code again.
        QTest::mouseClick(test::shown<QWidget>(m_window.host(), "refreshButton"), Qt::LeftButton);
        // One request came from opening the panel and one from the refresh; the two adds in
        // between sent no product search.
        QTRY_COMPARE(m_server->requestsTo(kInfoApi + "product/search").size(), 2);
        QCOMPARE(m_server->requestsTo(kInfoApi + "product/search").last().query.queryItemValue("sku"),
                 QStringLiteral("SKU-1001"));
    }

    // Opened without a code: the empty product, and no request.
    void emptyPanel() {
        // An invalid QVariant stands for a route opened without arguments, so there is no list to
        // take a code from.
        QWidget* view = openInfo({1366, 768}, QVariant());
        QVERIFY(view);
        QCOMPARE(test::shownText(view, "statusChip"), QStringLiteral("Inactive"));
        QVERIFY(!test::shown<QLabel>(view, "featuredChip"));
        QCOMPARE(test::shownText(view, "productName"), QString());
        QCOMPARE(test::shownText(view, "skuText"), QStringLiteral("SKU: N/A"));
        // Without lines there is no price range and the text falls back to "N/A", while the MRP
        // and the discount below are plain numbers and show zero.
        QCOMPARE(test::shownText(view, "salePriceText"), QStringLiteral("₹ N/A"));
        QCOMPARE(test::shownText(view, "maxMrpText"), QStringLiteral("0.00"));
        QCOMPARE(test::shownText(view, "maxDiscountText"), QStringLiteral("0 "));
        QCOMPARE(test::shownText(view, "unitText"), QStringLiteral("N/A"));
        QVERIFY(view->findChildren<QWidget*>(QStringLiteral("stockTile")).isEmpty());
        QVERIFY(view->findChildren<QWidget*>(QStringLiteral("thumbnail")).isEmpty());
        // openInfo() has already waited for loading to end, so a search sent on opening would be
        // in the server's record by now.
        QVERIFY(m_server->requestsTo(kInfoApi + "product/search").isEmpty());
    }

    // The scan screen: the torch flips its icon, the ring does nothing, a pulse per report, and the
    // first code of a report replaces the screen by the info panel.
    void scanScreen() {
        // Filled in when the scan screen asks the factory for its source. The screen owns the
        // object, so this pointer may be used only while that screen is open.
        ScriptedScanSource* source = nullptr;
        setBarcodeScanSourceFactory([&] {
            auto made = std::make_unique<ScriptedScanSource>();
            // The raw pointer has to be taken before the return, because returning hands the
            // ownership over to the caller.
            source = made.get();
            return made;
        });
        QVERIFY(m_window.open(QStringLiteral("home"), {1366, 768}, &AppPages::table()));
        auto t = m_window.nav()->pushNamed(QStringLiteral("/scan-product"));
        Q_UNUSED(t);
        QWidget* view = nullptr;
        QTRY_VERIFY((view = test::shown<QWidget>(m_window.host(), "ScanProductView")) != nullptr);
        QVERIFY(source);
        // Exactly one start is expected: the screen must begin reading by itself and must not
        // begin twice.
        QTRY_COMPARE(source->starts, 1);
        auto* torch = test::shown<RoundedIconButton>(view, "torchButton");
        // The first icon is remembered and compared, so the check holds whichever icon stands for
        // which state of the torch.
        const IconKind first = torch->iconKind();
        QTest::mouseClick(torch, Qt::LeftButton);
        QVERIFY(torch->iconKind() != first);
        QTest::mouseClick(torch, Qt::LeftButton);
        QCOMPARE(torch->iconKind(), first);
        // The source records every state it was given, so this proves that the two clicks reached
        // the camera as on and then off, and did not only change the icon.
        QCOMPARE(source->torch, (QList<bool>{true, false}));
        QTest::mouseClick(test::shown<QWidget>(view, "scanRing"), Qt::LeftButton);
        QTest::mouseClick(test::shown<QWidget>(view, "switchCameraButton"), Qt::LeftButton);
        QCOMPARE(source->switches, 1);
        QCOMPARE(m_window.nav()->currentName(), QStringLiteral("/scan-product"));
        // Taken with the scan screen on top. An equal depth later means that the info panel
        // replaced the screen and was not stacked over it.
        const int depth = m_window.nav()->depth();
        save(QStringLiteral("scan_product_1366x768"));

        // A report without codes and a report with one empty code both give a pulse, and neither
        // leaves the screen; that makes the two pulses checked below.
        source->report({});
        source->report({QString()});
        QCOMPARE(m_pulses, 2);
        QCOMPARE(m_window.nav()->currentName(), QStringLiteral("/scan-product"));
        // Two codes arrive in one report. Only the first may reach the info panel, so the
        // arguments checked below hold one entry.
        source->report({QStringLiteral("SKU-1001"), QStringLiteral("SKU-2002")});
        QCOMPARE(m_pulses, 3);
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/product-info"));
        QCOMPARE(m_window.nav()->currentArguments(), QVariant(QVariantList{QStringLiteral("SKU-1001")}));
        QCOMPARE(m_window.nav()->depth(), depth);  // in place of the scan screen
        QTRY_COMPARE(test::shownText(m_window.host(), "productName"), QStringLiteral("Cotton Shirt"));
        QCOMPARE(m_server->requestsTo(kInfoApi + "product/search").first().query.queryItemValue("sku"),
                 QStringLiteral("SKU-1001"));
    }

    // The real decoder behind the scan screen: a zint-drawn Code 128 opens its product.
    void scanScreenDecodesADrawnCode() {
        // This source takes whole pictures and reads them with the real decoder, unlike the
        // scripted one in scanScreen(), which is handed finished codes.
        FrameScanSource* source = nullptr;
        setBarcodeScanSourceFactory([&] {
            auto made = std::make_unique<FrameScanSource>();
            source = made.get();
            return made;
        });
        QVERIFY(m_window.open(QStringLiteral("home"), {700, 900}, &AppPages::table()));
        auto t = m_window.nav()->pushNamed(QStringLiteral("/scan-product"));
        Q_UNUSED(t);
        QTRY_VERIFY(test::shown<QWidget>(m_window.host(), "cameraView"));
        // Not started yet: the picture shows, nothing is read.
        source->stop();
        // Fed while the source is stopped, so the picture is there for the screenshot but must not
        // be decoded. The route name after it is still the scan screen's.
        source->feedFrame(test::codePicture({{pdf::Symbology::Code128, QStringLiteral("SKU-1001"), {360, 100}}}));
        save(QStringLiteral("scan_product_700x900"));
        QCOMPARE(m_window.nav()->currentName(), QStringLiteral("/scan-product"));
        source->start();
        // The same picture again, now after start(). The only thing that differs from the first
        // feed is the running source, so the change of page is down to that.
        source->feedFrame(test::codePicture({{pdf::Symbology::Code128, QStringLiteral("SKU-1001"), {360, 100}}}));
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/product-info"));
        QCOMPARE(m_window.nav()->currentArguments(), QVariant(QVariantList{QStringLiteral("SKU-1001")}));
        // One pulse in all, which also shows that the picture fed while stopped reported nothing.
        QCOMPARE(m_pulses, 1);
    }

    // The cart's search by code: several sellable lines open the panel in place of the page; one
    // sellable line is added and the page closes.
    void cartSearchByCode() {
        QVERIFY(m_window.open(QStringLiteral("home"), {1366, 768}, &AppPages::table()));
        auto* cart = Registry::instance().find<CartController>();
        auto t = m_window.nav()->pushNamed(QStringLiteral("/scan-product"));
        Q_UNUSED(t);
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/scan-product"));
        // Measured with the scan page on top: the first search must keep this depth by replacing
        // the page, the second must lower it by one by closing the page.
        const int depth = m_window.nav()->depth();
        m_session->allLocations.assign({m_session->selectedLocation.value()});
        // Both lines sellable here once the second has no location.
        m_server->on(
            kInfoApi + "product/search",
            [this](const RecordedRequest&) {
                // Qt's JSON accessors return copies, so the array and the object are taken out,
                // changed and put back one by one. Changing "second" alone would leave the product
                // as it was.
                QJsonObject p = infoProduct();
                QJsonArray lines = p.value("variationLines").toArray();
                QJsonObject second = lines.at(1).toObject();
                second.remove("location");
                lines.replace(1, second);
                p.insert("variationLines", lines);
                return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{p}}});
            },
            "GET");
        // Blocks until the search has run to its end, so what it did can be checked right after
        // it.
        test::await(cart->searchProductWithSku(QStringLiteral("SKU-1001")));
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/product-info"));
        QCOMPARE(m_window.nav()->depth(), depth);
        QCOMPARE(m_window.nav()->currentArguments(), QVariant(QVariantList{QStringLiteral("SKU-1001")}));
        // With two lines to choose from, the search must leave the choice to the user and add
        // nothing by itself.
        QCOMPARE(cart->getCartCount(), 0);
        // One sellable line (the other at another location): added, and the page closes.
        m_server->on(
            kInfoApi + "product/search",
            [this](const RecordedRequest&) {
                return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{infoProduct()}}});
            },
            "GET");
        test::await(cart->searchProductWithSku(QStringLiteral("SKU-1001")));
        // The product now has its normal two lines again. Only v1 is at the selected location, so
        // it is added without asking.
        QCOMPARE(cart->getCartCount(), 1);
        QTRY_COMPARE(m_window.nav()->depth(), depth - 1);
    }

    void screenshots_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("700x900") << QSize(700, 900);
    }
    // Runs once for each size given by screenshots_data(), each time with its own init() and
    // cleanup().
    void screenshots() {
        QFETCH(QSize, size);
        QWidget* view = openInfo(size, QVariantList{QStringLiteral("SKU-1001")});
        QVERIFY(view);
        QTRY_VERIFY(view->findChildren<QWidget*>(QStringLiteral("thumbnail")).size() == 3);
        // The macro evaluates its expression again on every try, so the lambda walks all pictures
        // each time. Hidden ones are passed over, since they need not have loaded for the
        // screenshot.
        QTRY_VERIFY([&] {
            for (NetworkImage* image : view->findChildren<NetworkImage*>())
                if (image->isVisible() && !image->hasImage()) return false;
            return true;
        }());
        auto* tile =
            static_cast<product_info::StockTile*>(view->findChildren<QWidget*>(QStringLiteral("stockTile")).at(0));
        // Opened by call and not by click, since here only the look of an expanded tile counts;
        // infoPanel() covers the click.
        tile->setExpanded(true);
        // The size goes into the name, for example "product_info_700x900", so that the rows do not
        // overwrite each other's picture.
        save(QStringLiteral("product_info_%1x%2").arg(size.width()).arg(size.height()));
    }

    // Signed in on the stand-in: dashboard → Scan → a drawn code → the info panel → the cart badge.
    void dashboardScanToCart() {
        // Declared first and therefore destroyed last, after the app, the toast recorder and the
        // sign-in fixture that depend on it.
        StandinProcess standin;
        QVERIFY(standin.start());
        m_window.close();
        // Clears the controllers put by init(), so the app starts with an empty Registry and
        // registers its own when it signs in.
        Registry::instance().reset();
        StandinAuthFixture f(standin.base());
        FrameScanSource* source = nullptr;
        // Set before the app is created, so that the scan screen it opens later gets this source
        // and no real camera.
        setBarcodeScanSourceFactory([&] {
            auto made = std::make_unique<FrameScanSource>();
            source = made.get();
            return made;
        });
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        showAndSignIn(window, app.navigator(), f.state);
        // A failed check inside the sign-in helper returns only from the helper. Without this line
        // the test would go on with a window that never signed in.
        if (QTest::currentTestFailed()) return;
        // The dashboard's quick access (with "Scan") is on its small layout.
        window->resize(700, 900);
        QAbstractButton* scan = nullptr;
        // The dashboard may still be loading or changing its layout after the resize, so the
        // button is searched for again on each try, by its visible text. The wait is long because
        // real answers have to arrive first.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (auto* b : window->findChildren<QAbstractButton*>())
                    if (b->isVisible() && b->text() == QStringLiteral("Scan")) scan = b;
                return scan != nullptr;
            }(),
            20000);
        QTest::mouseClick(scan, Qt::LeftButton);
        QTRY_VERIFY(source && test::shown<QWidget>(window, "cameraView"));
        source->feedFrame(test::codePicture({{pdf::Symbology::Code128, QStringLiteral("SKU-1002"), {360, 100}}}));
        // The whole stack of names is compared, which shows both that the panel opened and that no
        // scan screen is left beneath it.
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->names(),
                                  (QStringList{QStringLiteral("/layout"), QStringLiteral("/product-info")}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(test::shownText(window, "productName"), QStringLiteral("Masala Tea 250g"), 10000);
        QWidget* view = test::shown<product_info::ProductInfoView>(window);
        QVERIFY(view);
        // Takes the first add button in the panel, and the enabled check makes sure its line can
        // be sold at the signed-in location.
        auto* add = view->findChild<QAbstractButton*>(QStringLiteral("addToCartButton"));
        QVERIFY(add && add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_COMPARE(test::shownText(window, "cartBadge"), QStringLiteral("1"));
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/product_info_end_to_end_700x900.png")));
        // Back from the panel returns to the dashboard, not to the scan screen.
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
    }
};

KEMORA_TEST_MAIN(TestProductInfoScreen)
}  // namespace tst_product_info_screen

#include "tst_product_info_screen.moc"
