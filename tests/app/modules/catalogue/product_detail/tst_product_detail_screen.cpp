// The product detail screen in a real window against a real HTTP server: the layout by width, the
// header's texts, the price editor opened from a line's action cell (a price that is no number is
// refused, Enter in the amount field adds the group, Cancel sends nothing and reloads, Save sends
// and the new price shows); and, signed in on the stand-in, list → detail → edit a line's price →
// the new price shows. PNGs at 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/catalogue/add_product/controllers/add_product_controller.h"
#include "app/modules/catalogue/inventry/views/inventry_view.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/modules/catalogue/product_detail/controllers/edit_variation_price_controller.h"
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
#include "app/modules/reports/kit/controllers/sales_profit_report_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/camera_scan_source.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/form_fields.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/report_menu.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace tst_product_detail_screen {

using namespace kemora;
using namespace kemora::test;

namespace {

// Prefix of each path the tests script or look up on the server. init() hands the same path,
// without the final slash, to the installation settings, so the two have to change together or the
// app's requests miss the scripted routes.
const QString kApi = QStringLiteral("/api/v1/");

// Clicks the action cell of the grid's row `row`, scrolled into view first.
bool clickActionCell(QWidget* root, int row) {
    // Gives false instead of failing by itself, so each caller wraps the call in QVERIFY and the
    // failure is reported at the caller's line.
    auto* grid = test::shown<DataGrid>(root, QStringLiteral("variationGrid"));
    if (!grid) return false;
    // The column is looked up by its key, so adding or reordering columns does not send the click
    // to a neighbour.
    const int action = columnIndex(grid->model()->columns(), QStringLiteral("action"));
    // The grid is made of up to three table views and the action column may sit in any of them. A
    // view that hides the column or is not visible itself is passed over.
    for (auto pane : {DataGrid::middlePane, DataGrid::endPane, DataGrid::startPane}) {
        QTableView* view = grid->view(pane);
        if (!view || view->isColumnHidden(action) || !view->isVisible()) continue;
        const QModelIndex index = view->model()->index(row, action);
        // Scrolling comes before the rectangle is read, and the events are run in between, because
        // visualRect() answers for the scroll position of the moment. A rectangle taken earlier
        // would send the click to the place the cell has left.
        view->scrollTo(index);
        QCoreApplication::processEvents();
        const QRect cell = view->visualRect(index);
        // A cell that still lies outside the viewport has no point that can be clicked, so the
        // next pane is tried.
        if (!cell.isValid() || !view->viewport()->rect().intersects(cell)) continue;
        // The cell's two round buttons sit side by side in its centre: edit at the left.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center() - QPoint(19, 0));
        return true;
    }
    // Reached when no pane shows the cell, for example when the row does not exist: its index is
    // then invalid and so is its rectangle.
    return false;
}

// A product with two lines that differ on purpose. The first takes its price from the caller, the
// second stays at 849, so the header's range runs from `salePrice` to 849. The stock of 17 is 12 +
// 5. The second line alone has a batch and a second variation, and its location "loc-x" is not
// among those init() gives the session, which is why smallLayout() expects "N/A" there.
QJsonObject detailProduct(double salePrice) {
    // Builds one variation entry, type and value together: typed("Size", "M") gives {"id": {"_id":
    // "t-Size", "name": "Size"}, "value": "M"}.
    const auto typed = [](const QString& type, const QString& value) {
        QJsonObject kind;
        kind.insert("_id", QString("t-" + type));
        kind.insert("name", type);
        QJsonObject v;
        v.insert("id", kind);
        v.insert("value", value);
        return v;
    };
    return {{"_id", "p1"},
            {"name", "Cotton Shirt"},
            {"sku", "SKU-1001"},
            {"isEnabled", true},
            {"isVariable", true},
            {"isPriceFixed", false},
            {"isStockManaged", true},
            {"inStock", 17},
            {"salePriceTaxType", "Inclusive"},
            {"variationLines", QJsonArray{QJsonObject{{"_id", "v1"},
                                                      {"subSku", "SKU-1001-M"},
                                                      {"variation1", typed("Size", "M")},
                                                      {"location", "loc-1"},
                                                      {"inStock", 12},
                                                      {"purchasePriceExc", 400},
                                                      {"purchasePriceTax", 20},
                                                      {"mrpInc", 899},
                                                      {"salePriceInc", salePrice}},
                                          QJsonObject{{"_id", "v2"},
                                                      {"subSku", "SKU-1001-L"},
                                                      {"variation1", typed("Size", "L")},
                                                      {"variation2", typed("Colour", "Blue")},
                                                      {"location", "loc-x"},
                                                      {"batchId", "B-22"},
                                                      {"inStock", 5},
                                                      {"purchasePriceExc", 420},
                                                      {"mrpInc", 949},
                                                      {"salePriceInc", 849}}}}};
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test and each data row, so a test starts
// with a new server, an empty request log, a fresh registry and a price of 799. Most tests then
// follow one path: script the product if the usual one does not fit, call openDetail(), act on
// widgets found by object name, and check the widgets, the controller and the requests the server
// recorded.
class TestProductDetailScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServer> m_server;
    HostWindow m_window;
    // Created through the registry in init() and not deleted here. The pointer is not to be used
    // once the registry has been reset, which cleanup() and the tests that sign in both do.
    UserstateController* m_session = nullptr;
    // The server's memory of the first line's price. The PATCH handler writes it and the GET
    // handler reads it, so a price that was saved comes back with the next load, as it would from
    // a real backend.
    double m_salePrice = 799;

    // Opens the window on the page "list", pushes the detail of "p1" over it and waits until the
    // product is there. Null means that some step failed, so callers check the result before using
    // it. Because it waits for exactly two lines, a product with another number of lines cannot be
    // opened this way; fiveThousandLines() does the push itself.
    ProductDetailController* openDetail(QSize size) {
        if (!m_window.open(QStringLiteral("list"), size, &AppPages::table())) return nullptr;
        auto t = m_window.nav()->pushNamed(QStringLiteral("/product-detail"),
                                           QVariantList{QStringLiteral("/product-detail"), QStringLiteral("p1")});
        // What the push returns is not waited for: the test has to go on while the page is open.
        Q_UNUSED(t);
        Registry& r = Registry::instance();
        auto* c = r.isRegistered<ProductDetailController>() ? r.find<ProductDetailController>() : nullptr;
        // The number of lines is asked as well as the loading flag, because a flag that is down
        // does not by itself prove that an answer has arrived.
        if (!c || !waitUntil([c] { return !c->isLoading() && c->lines.size() == 2; })) return nullptr;
        return c;
    }

    // Grabs the host unless another widget is given. smallLayout() passes the whole window, since
    // its sheet is looked up there and not below the host.
    void save(const QString& name, QWidget* window = nullptr) {
        saveSettledAs(window ? window : m_window.host(), QStringLiteral("product_detail_") + name);
    }

private Q_SLOTS:
    // The order matters: the server has to exist before its address can be set, and address,
    // routes and session have to be in place before a test opens the page, which loads at once.
    void init() {
        m_salePrice = 799;
        m_server = std::make_unique<TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        // The answer is built anew for each request, so it carries the price of that moment. A
        // test that needs another product scripts the same path again, and has to do so before
        // openDetail() sends the request.
        m_server->on(
            kApi + "product/info/p1",
            [this](const RecordedRequest&) {
                return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", detailProduct(m_salePrice)}});
            },
            "GET");
        m_server->on(
            kApi + "product/variation/update/v1",
            [this](const RecordedRequest& r) {
                m_salePrice = r.json().toObject().value("salePriceInc").toString().toDouble();
                return ScriptedAnswer::json(QJsonObject{{"success", true}});
            },
            "PATCH");
        m_session = Registry::instance().put<UserstateController>();
        UserModel admin;
        admin.admin = true;
        LocationModel main;
        main.id = QStringLiteral("loc-1");
        main.name = QStringLiteral("Main Store");
        admin.locations = QList<LocationModel>{main};
        m_session->user.set(admin);
        m_session->allLocations.assign({main});
        // The selected location goes out with the product request; layoutByWidth() expects it
        // there as location=loc-1.
        m_session->selectedLocation.set(main);
    }
    // Takes things down from the outside in: the window first, while the controllers its widgets
    // use still exist, then the registry with those controllers, and the server last, so that
    // nothing alive loses the address it talks to.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }

    // 768 and 767 stand on the two sides of the step to the small layout, so an off-by-one in the
    // width comparison makes one of the two rows fail.
    void layoutByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("layout");
        QTest::newRow("1366") << 1366 << "ProductDetailLargeView";
        QTest::newRow("768") << 768 << "ProductDetailMediumView";
        QTest::newRow("767") << 767 << "ProductDetailMobileView";
    }
    void layoutByWidth() {
        QFETCH(int, width);
        QFETCH(QString, layout);
        QVERIFY(openDetail({width, 768}));
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, layout));
        QTRY_COMPARE(test::shownText(host, "productName"), QStringLiteral("Cotton Shirt"));
        // Only the end of the text is compared, which leaves open what stands before the amounts.
        // 799 comes from the first line and 849 from the second.
        QVERIFY2(test::shownText(host, "salePriceText").endsWith(QStringLiteral("799.0 - 849.0")),
                 qPrintable(test::shownText(host, "salePriceText")));
        // 11.1 % and 10.5 %: two ends that round alike stay a range.
        QCOMPARE(test::shownText(host, "discountText"), QStringLiteral("11-11% off"));
        // The whole query is compared, order included. It shows that the first load asks for stock
        // "inStock" without a tap on the filter, and for the session's selected location.
        QCOMPARE(m_server->requestsTo(kApi + "product/info/p1").first().query.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{{"stockType", "inStock"}, {"location", "loc-1"}}));
    }

    // The stock tile: not managed → green "Unlimited kg"; managed with 0 → red "Out Of Stock" "0.0 kg".
    void stockTile_data() {
        // The tones are written with their alpha, #AARRGGBB, because the same string is compared
        // with the tile's property and with a pixel named in the HexArgb form.
        QTest::addColumn<bool>("managed");
        QTest::addColumn<double>("stock");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("tone");
        QTest::newRow("not managed") << false << 0.0 << "In Stock"
                                     << "Unlimited kg"
                                     << "#ff3bcf88";
        QTest::newRow("managed, none") << true << 0.0 << "Out Of Stock"
                                       << "0.0 kg"
                                       << "#ffeb6363";
        QTest::newRow("managed, some") << true << 2.5 << "In Stock"
                                       << "2.5 kg"
                                       << "#ff3bcf88";
    }
    void stockTile() {
        QFETCH(bool, managed);
        QFETCH(double, stock);
        QFETCH(QString, status);
        QFETCH(QString, quantity);
        QFETCH(QString, tone);
        QJsonObject p = detailProduct(799);
        p.insert("isStockManaged", managed);
        p.insert("inStock", stock);
        p.insert("unit", QJsonObject{{"_id", "u-kg"}, {"name", "Kilogram"}, {"shortName", "kg"}});
        // Takes the place of the route set in init() and has to come before openDetail(), whose
        // request it answers. The fixed answer is enough, as this test changes nothing on the
        // server.
        m_server->on(kApi + "product/info/p1", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", p}}),
                     "GET");
        QVERIFY(openDetail({1366, 768}));
        QWidget* host = m_window.host();
        QTRY_COMPARE(test::shownText(host, "stockStatus"), status);
        QCOMPARE(test::shownText(host, "stockQuantity"), quantity);
        // The property tells which colour the tile was given; the pixel below tells whether that
        // colour is painted. One could be right without the other.
        QCOMPARE(test::shown<QWidget>(host, "stockPanel")->property("tone").toString(), tone);
        // What is drawn: the tile's colour at its left edge, past the rounded corner.
        QWidget* tile = test::shown<QWidget>(host, "stockPanel");
        const QImage image = tile->grab().toImage();
        QCOMPARE(image.pixelColor(3, image.height() / 2).name(QColor::HexArgb), tone);
    }

    // The editor from a line's action cell: "." refused, Enter adds a group, Save sends and the
    // detail shows the new price.
    void editLinePrice() {
        // Made before the page opens so that no message is missed. The same recorder serves the
        // refusal and the later success, which is why both checks use contains().
        ToastRecorder toasts;
        auto* c = openDetail({1366, 768});
        QVERIFY(c);
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<DataGrid>(host, "variationGrid"));
        QVERIFY(clickActionCell(host, 0));
        QWidget* dialog = nullptr;
        // The assignment sits inside the macro because the expression is evaluated again until it
        // holds; the pointer that ends the wait is the one kept. The same form is used throughout
        // for widgets that appear late.
        QTRY_VERIFY((dialog = test::shown<QWidget>(host, "editVariationDialog")) != nullptr);
        // Looked up only now, with the dialog on screen, since the editor's controller lives no
        // longer than its dialog; the end of this test checks that it is gone. The id proves that
        // row 0 opened the first line and not another.
        auto* editor = Registry::instance().find<EditVariationPriceController>();
        QCOMPARE(editor->variation.id.value_or(QString()), QStringLiteral("v1"));
        QLineEdit* sale = test::shown<QWidget>(dialog, "salePriceField")->findChild<QLineEdit*>();
        QCOMPARE(sale->text(), QStringLiteral("799.0"));
        // The field takes digits and points only.
        sale->selectAll();
        // The letter is dropped while typing and the rest stays: "7a5." becomes "75.".
        QTest::keyClicks(sale, QStringLiteral("7a5."));
        QCOMPARE(sale->text(), QStringLiteral("75."));
        sale->selectAll();
        // A lone point passes the field's filter, yet it is no number. The refusal therefore comes
        // from Save, as a toast, and the request log has to stay empty.
        QTest::keyClicks(sale, QStringLiteral("."));
        QTest::mouseClick(test::shown<QWidget>(dialog, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Enter a valid Sale Price")));
        QVERIFY(m_server->requestsTo(kApi + "product/variation/update/v1").isEmpty());
        // Enter in the amount field adds the chosen group.
        PriceGroupModel group;
        group.id = QStringLiteral("g1");
        group.title = QStringLiteral("Wholesale");
        // The group is chosen on the controller directly; the picker's own widgets are not part of
        // this test.
        editor->choosePriceGroup(group);
        QLineEdit* amount = test::shown<QWidget>(dialog, "amountField")->findChild<QLineEdit*>();
        // The field gets the focus first, so that the digits and the Return key are handled there
        // as they would be for a user.
        amount->setFocus();
        QTest::keyClicks(amount, QStringLiteral("700"));
        QTest::keyClick(amount, Qt::Key_Return);
        QTRY_COMPARE(editor->priceGroupLines.size(), 1);
        QTRY_VERIFY(test::shown<QWidget>(dialog, "priceGroupLine"));
        // The field still holds the refused ".", so it is selected and typed over before the
        // second Save.
        sale->selectAll();
        QTest::keyClicks(sale, QStringLiteral("749"));
        save(QStringLiteral("editor_1366x768"));
        // Counted just before Save, so that the load that follows the saving can be told from the
        // one that opened the page.
        const int loads = m_server->requestsTo(kApi + "product/info/p1").size();
        QTest::mouseClick(test::shown<QWidget>(dialog, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Variation updated successfully")));
        const auto sent = m_server->requestsTo(kApi + "product/variation/update/v1");
        QCOMPARE(sent.size(), 1);
        // Compared byte for byte, so key order and value types count too. The untouched MRP goes
        // out as the field shows it, "899.0", the new price as typed, "749", and the group's price
        // as the number 700.
        QCOMPARE(
            sent.first().body,
            QByteArray(
                R"({"id":"v1","mrpInc":"899.0","salePriceInc":"749","priceGroupLines":[{"group":"g1","price":700}]})"));
        QTRY_VERIFY(!test::shown<QWidget>(host, "editVariationDialog"));
        // The reload is awaited before the header is read. Save stored 749 in m_salePrice, the
        // reload answers with it, and the range becomes 749.0 - 849.0.
        QTRY_VERIFY(m_server->requestsTo(kApi + "product/info/p1").size() > loads && !c->isLoading());
        QTRY_VERIFY2(test::shownText(host, "salePriceText").endsWith(QStringLiteral("749.0 - 849.0")),
                     qPrintable(test::shownText(host, "salePriceText")));
        // A controller left behind could carry the groups and prices of this line into the next
        // line's editor, so it has to leave the registry with the dialog.
        QVERIFY(!Registry::instance().isRegistered<EditVariationPriceController>());
    }

    // Cancel sends nothing, releases the editor, and the detail reloads.
    void cancelReloads() {
        // Edits the second row, where editLinePrice() uses the first, so the row given to
        // clickActionCell() is tried with both lines.
        auto* c = openDetail({1366, 768});
        QVERIFY(c);
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<DataGrid>(host, "variationGrid"));
        QVERIFY(clickActionCell(host, 1));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = test::shown<QWidget>(host, "editVariationDialog")) != nullptr);
        const int loads = m_server->requestsTo(kApi + "product/info/p1").size();
        QAbstractButton* cancel = nullptr;
        // The button is found by its class, through Qt's meta-object, and the name has to be
        // written with its namespace. Renaming the class changes nothing at compile time but
        // leaves `cancel` null, which the next check catches.
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->inherits("kemora::CancelButton")) cancel = b;
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(host, "editVariationDialog"));
        // Exactly one more request: none would leave the page as it was, two would mean that
        // closing the dialog triggers the load twice.
        QTRY_VERIFY(m_server->requestsTo(kApi + "product/info/p1").size() == loads + 1 && !c->isLoading());
        QVERIFY(m_server->requestsTo(kApi + "product/variation/update/v1").isEmpty());
        QVERIFY(!Registry::instance().isRegistered<EditVariationPriceController>());
    }

    // Signed in on the stand-in: the product list, a product's row, its line's action cell, a new
    // sale price saved; the detail shows it.
    void listToDetailToNewPrice() {
        // Declared before the program that talks to it. Locals are destroyed in reverse order, so
        // the program ends first and never outlives its server.
        test::StandinProcess standin;  // ended when the test ends
        QVERIFY2(standin.start(), qPrintable(standin.error()));
        const QString base = standin.base();
        // The window and the session that init() prepared have to go before the signed-in program
        // sets up its own in the same registry.
        m_window.close();
        Registry::instance().reset();
        SignedInProgram prog(base, Toasts::recorded);
        // A failed check inside a constructor or a helper returns from that function only, so the
        // test has to ask and stop by itself. The same question follows the other helpers further
        // down.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;
        auto* shell = window->findChild<layout::LayoutView*>();
        auto* inventory = Registry::instance().find<InventryController>();
        shell->navigator()->push(QStringLiteral("/inventry"));
        // Waits for the full list of 12 as well as for the end of loading, because the row is
        // searched by position next and must not move afterwards.
        QTRY_VERIFY(test::shown<inventry::InventryLargescreenView>(window) && inventory->productList.size() == 12 &&
                    !inventory->isLoading());  // with the bills' materials

        // The list's row of "Masala Tea 250g" opens its detail.
        DataGrid* list = nullptr;
        QTRY_VERIFY((list = test::shown<DataGrid>(test::shown<inventry::InventryLargescreenView>(window))) != nullptr);
        // The row is found by the product's id, so the test does not depend on how the list is
        // sorted. It stays -1 if the product is not there.
        int teaRow = -1;
        for (int r = 0; r < list->shown()->rowCount(); ++r)
            if (list->shown()->shownRow(r).id == QStringLiteral("p-tea")) teaRow = r;
        QVERIFY(teaRow >= 0);
        QTableView* rows = list->view(DataGrid::middlePane);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualRect(rows->model()->index(teaRow, 3)).center());
        QTRY_VERIFY(prog.nav->names().contains(QStringLiteral("/product-detail")));
        QWidget* detail = nullptr;
        QTRY_VERIFY((detail = test::shown<QWidget>(window, "ProductDetailLargeView")) != nullptr);
        auto* c = Registry::instance().find<ProductDetailController>();
        // This product has a single line, so the header shows one price and no range.
        QTRY_VERIFY(!c->isLoading() && c->lines.size() == 1);
        // section(' ', -1) takes what follows the last space, which leaves the amount without
        // anything written before it. A single price has two decimals here, "120.00", while the
        // editor's field shows the same value as "120.0".
        QTRY_COMPARE(test::shownText(window, "salePriceText").section(' ', -1), QStringLiteral("120.00"));

        QVERIFY(clickActionCell(window, 0));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = test::shown<QWidget>(window, "editVariationDialog")) != nullptr);
        QLineEdit* sale = test::shown<QWidget>(dialog, "salePriceField")->findChild<QLineEdit*>();
        QCOMPARE(sale->text(), QStringLiteral("120.0"));
        sale->setFocus();
        sale->selectAll();
        QTest::keyClicks(sale, QStringLiteral("115.5"));
        QTest::mouseClick(test::shown<QWidget>(dialog, "saveButton"), Qt::LeftButton);
        // The answer comes from a separate process, so the wait is longer than the macro's usual
        // five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Variation updated successfully")), 10000);
        QTRY_VERIFY(!test::shown<QWidget>(window, "editVariationDialog"));
        // The detail is read after a round trip through the server: 115.5 was typed, and 115.50
        // can show up only once the saved price has come back.
        QTRY_COMPARE_WITH_TIMEOUT(test::shownText(window, "salePriceText").section(' ', -1), QStringLiteral("115.50"),
                                  10000);
        QVERIFY(grabSettled(window).save(screenshotDir() + QStringLiteral("/product_detail_end_to_end_1366x768.png")));
    }

    // The small layout: the exports behind "more" in a sheet that stays open; a line's card opens
    // to its facts ("N/A" where a line has none), its badge green or red by stock; a tap on the stock
    // segment already chosen reloads.
    void smallLayout() {
        // 420 is below the step at 768, so this opens the layout with tabs.
        auto* c = openDetail({420, 800});
        QVERIFY(c);
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, "ProductDetailMobileView"));
        save(QStringLiteral("420x800_info"));
        QTRY_COMPARE(test::shownText(host, "detailTitle"), QStringLiteral("Product Info"));
        QCOMPARE(test::shownText(host, "skuText"), QStringLiteral("Sku: SKU-1001"));
        QTest::mouseClick(test::shown<QWidget>(host, "tab:Variation"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(host, "lineCard"));
        QCOMPARE(test::shownText(host, "variationsTag"), QStringLiteral("Batch / Variations Details"));
        // findChildren() also returns hidden widgets, so the cards are filtered by visibility
        // before they are counted. The first card is then line "v1" and the second "v2".
        QList<QWidget*> cards;
        for (QWidget* w : host->findChildren<QWidget*>(QStringLiteral("lineCard")))
            if (w->isVisible()) cards << w;
        QCOMPARE(cards.size(), 2);
        QCOMPARE(test::shownText(cards.at(0), "lineStockBadge"), QStringLiteral(" : 12.0"));
        // The second card starts closed. Without this check the facts below could be read from a
        // card that had been open all along, and the tap would prove nothing.
        QVERIFY(!test::shown<QWidget>(cards.at(1), "lineCardBody"));
        QTest::mouseClick(test::shown<QWidget>(cards.at(1), "lineCardHead"), Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY(test::shown<QWidget>(cards.at(1), "lineCardBody"));
        // The values of line "v2", each under an object name made from its label. Numbers are
        // shown with two decimals, so the stock of 5 reads "5.00".
        const QList<std::pair<const char*, QString>> facts{
            {"lineFact:Batch", "B-22"}, {"lineFact:Stock Qty", "5.00"},    {"lineFact:Unit Cost", "420.00"},
            {"lineFact:MRP", "949.00"}, {"lineFact:Sale Price", "849.00"}, {"lineFact:Location", "N/A"}};
        for (const auto& [name, text] : facts) QCOMPARE(test::shownText(cards.at(1), name), text);
        save(QStringLiteral("420x800_card_open"));

        // The segment already chosen loads again.
        const int loads = int(m_server->requestsTo(kApi + "product/info/p1").size());
        // "In Stock" is the filter the page opened with, so this tap changes no state. The extra
        // request is the only sign that it was taken.
        QTest::mouseClick(test::shown<QWidget>(host, "stockFilter:In Stock"), Qt::LeftButton);
        QTRY_COMPARE(int(m_server->requestsTo(kApi + "product/info/p1").size()), loads + 1);
        // The cards have to be back before the sheet is opened, so that the reload does not change
        // the page under it.
        QTRY_VERIFY(!c->isLoading() && test::shown<QWidget>(host, "lineCard"));

        QTest::mouseClick(test::shown<QWidget>(host, "moreButton"), Qt::LeftButton);
        QWidget* pdf = nullptr;
        // The sheet is searched from the top-level window, since it is not looked for among the
        // host's own children.
        QTRY_VERIFY((pdf = test::shown<QWidget>(m_window.host()->window(), "exportPdfEntry")) != nullptr);
        QCOMPARE(qobject_cast<QAbstractButton*>(pdf)->text(), QStringLiteral("Export to PDF"));
        auto* excel =
            qobject_cast<QAbstractButton*>(test::shown<QWidget>(m_window.host()->window(), "exportExcelEntry"));
        QVERIFY(excel);
        QCOMPARE(excel->text(), QStringLiteral("Export to Excel"));
        save(QStringLiteral("420x800_more"), m_window.host()->window());
    }

    // The large layout: the SKU copied by a long press, with its toast.
    void skuLongPressCopies() {
        ToastRecorder toasts;
        QVERIFY(openDetail({1366, 768}));
        QWidget* host = m_window.host();
        QWidget* sku = nullptr;
        QTRY_VERIFY((sku = test::shown<QWidget>(host, "skuValue")) != nullptr);
        // Emptied first, so that a text copied earlier cannot pass for the result.
        QGuiApplication::clipboard()->clear();
        // The button is pressed and held. The wait below runs the event loop while it is down, so
        // the SKU has to arrive in the clipboard before the release; a plain click would not show
        // that.
        QTest::mousePress(sku, Qt::LeftButton, {}, QPoint(3, 3));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("SKU-1001"));
        QTest::mouseRelease(sku, Qt::LeftButton, {}, QPoint(3, 3));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Copied to clipboard")));
    }

    // "Edit" from a product reached through a report, where the product list never loaded: the form
    // opens in edit mode with the product shown (it had opened as a new product). From the sales
    // profit report's item name, then from the stock report's item cell.
    void editFromReports() {
        test::StandinProcess standin;  // ended when the test ends
        QVERIFY2(standin.start(), qPrintable(standin.error()));
        m_window.close();
        Registry::instance().reset();
        SignedInProgram prog(standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        // Expects a product's detail on screen, presses its edit button and checks the form. The
        // checks return from the lambda only, so after the first use the test asks whether it
        // failed; the second use is the last step and needs no question.
        const auto editShowsTheProduct = [&] {
            auto* c = Registry::instance().find<ProductDetailController>();
            QTRY_VERIFY(c && !c->isLoading() && c->product.value().id);
            const QString name = c->product.value().name.value_or(QString());
            // An empty name would make the later comparison with the form pass even if the form
            // had been filled with nothing.
            QVERIFY(!name.isEmpty());
            QTRY_VERIFY(test::shown<QWidget>(window, "editProductButton"));
            QTest::mouseClick(test::shown<QWidget>(window, "editProductButton"), Qt::LeftButton);
            QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-product"));
            AddProductController* form = nullptr;
            // The registry is asked first on each try, because the form's controller may not be
            // registered yet when the wait begins.
            QTRY_VERIFY((form = Registry::instance().isRegistered<AddProductController>()
                                    ? Registry::instance().find<AddProductController>()
                                    : nullptr) != nullptr);
            QVERIFY(form->isEdit());
            QCOMPARE(form->nameController.text(), name);
            // The form has to hold the very product of the detail; the equal name alone could
            // belong to another one.
            QCOMPARE(form->product.value().id, c->product.value().id);
            QTRY_COMPARE(test::shownText(window, "pageTitle"), QStringLiteral("Edit Product"));
        };

        test::openReportTile(window, QStringLiteral("Sales Reports"), QStringLiteral("/sales-profit-report"));
        if (QTest::currentTestFailed()) return;
        SalesProfitReportController* report = nullptr;
        QTRY_VERIFY((report = Registry::instance().isRegistered<SalesProfitReportController>()
                                  ? Registry::instance().find<SalesProfitReportController>()
                                  : nullptr) != nullptr);
        // The demo's bills span the last months.
        report->setDateRange(QDate::currentDate().addYears(-2).toString(QStringLiteral("dd-MM-yyyy")),
                             QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
        // Runs the load to its end before the item is looked for, so the labels seen belong to the
        // new range.
        test::await(report->getReports());
        QLabel* item = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((item = test::shown<QLabel>(window, "itemName")) != nullptr, 10000);
        QTest::mouseClick(item, Qt::LeftButton);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/product-detail"));
        // The list's current page holds other products (here: none).
        if (Registry::instance().isRegistered<InventryController>())
            Registry::instance().find<InventryController>()->productList.assign({});
        editShowsTheProduct();
        if (QTest::currentTestFailed()) return;
        QVERIFY(grabSettled(window).save(screenshotDir() +
                                         QStringLiteral("/product_detail_edit_from_report_1366x768.png")));

        // Goes back page by page, from the form to the detail to the report, checking each stop.
        // The last step leaves the report, so that the second report is opened from its menu
        // again.
        prog.nav->back();
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/product-detail"));
        prog.nav->back();
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/sales-profit-report"));
        prog.nav->back();
        test::openReportTile(window, QStringLiteral("Stock Reports"), QStringLiteral("/stock-report"));
        if (QTest::currentTestFailed()) return;
        DataGrid* grid = nullptr;
        // The grid alone is not enough: the click below needs row 0, so at least one row has to be
        // shown.
        QTRY_VERIFY_WITH_TIMEOUT((grid = test::shown<DataGrid>(window)) != nullptr && grid->shown()->shownCount() > 0,
                                 10000);
        // The column is recognised by its key in the user role or by its visible heading,
        // whichever matches, and not by a fixed position.
        int itemColumn = -1;
        for (int i = 0; i < grid->shown()->columnCount(); ++i)
            if (grid->shown()->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == u"item" ||
                grid->shown()->headerData(i, Qt::Horizontal).toString() == u"Item")
                itemColumn = i;
        QVERIFY(itemColumn >= 0);
        QTableView* view = grid->view(DataGrid::middlePane);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(grid->shown()->index(0, itemColumn)).center());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/product-detail"));
        editShowsTheProduct();
    }

    // A product of 5,000 lines: its rows come in one reset, the grid shows them all, the footers
    // sum them; the time from the answer's request to the grid shown is printed.
    void fiveThousandLines() {
        // Each line has 2 in stock at a cost of 10 and a price of 15. The footers are therefore
        // 5000 × 2 = 10000 pieces, 10000 × 10 = 100000 of cost and 10000 × 15 = 150000 of sales.
        QJsonArray lines;
        for (int i = 1; i <= 5000; ++i)
            lines.append(QJsonObject{{"_id", QString("v%1").arg(i)},
                                     {"subSku", QString("S-%1").arg(i)},
                                     {"location", "loc-1"},
                                     {"inStock", 2},
                                     {"purchasePriceExc", 10},
                                     {"mrpInc", 20},
                                     {"salePriceInc", 15}});
        QJsonObject big = detailProduct(1);
        big.insert("variationLines", lines);
        m_server->on(kApi + "product/info/p1", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", big}}),
                     "GET");
        // The window is opened before the clock starts, so only the detail page is measured.
        QVERIFY(m_window.open(QStringLiteral("list"), {1366, 768}, &AppPages::table()));
        QElapsedTimer clock;
        clock.start();
        auto t = m_window.nav()->pushNamed(QStringLiteral("/product-detail"),
                                           QVariantList{QStringLiteral("/product-detail"), QStringLiteral("p1")});
        Q_UNUSED(t);
        // The controller is there as soon as the push returns, and the answer cannot be handled
        // before the event loop runs again. That gap is what lets the counters below be connected
        // in time.
        auto* c = Registry::instance().find<ProductDetailController>();
        QVERIFY(c);
        // `resets` counts replacements of the whole list, `others` counts inserted or replaced
        // rows. Filling the list line by line would raise the second and make the grid work once
        // per line.
        int resets = 0, others = 0;
        const RxNotifier* rows = c->lines.notifier();
        connect(rows, &RxNotifier::reset, this, [&] { ++resets; });
        connect(rows, &RxNotifier::inserted, this, [&] { ++others; });
        connect(rows, &RxNotifier::replaced, this, [&] { ++others; });
        DataGrid* grid = nullptr;
        // Waits up to 20 seconds, so that a slow run still gives a figure instead of ending
        // without one.
        QTRY_VERIFY_WITH_TIMEOUT(
            (grid = test::shown<DataGrid>(m_window.host(), "variationGrid")) && grid->shown()->rowCount() == 5000,
            20000);
        // The clock is read right after the wait, before the checks, so their time is not part of
        // the figure.
        KEMORA_BENCH_ROW("product detail: 5,000 lines from the request to the grid shown", double(clock.elapsed()),
                         3000, "ms");
        QCOMPARE(resets, 1);
        QCOMPARE(others, 0);
        QCOMPARE(grid->footerText("sellingPrice"), QStringLiteral("150000.00"));
        QCOMPARE(grid->footerText("unitCostB"), QStringLiteral("100000.00"));
        // Separators are removed and only the beginning is compared, so neither the grouping of
        // digits nor what follows the whole number matters.
        QVERIFY2(grid->footerText("qty").remove(QLatin1Char(',')).startsWith(QStringLiteral("10000")),
                 qPrintable(grid->footerText("qty")));
    }

    // Narrowing from the large to the small layout keeps the controller's state and shows "Info".
    void narrowingKeepsState() {
        auto* c = openDetail({1366, 768});
        QVERIFY(c);
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, "stockFilter:All"));
        QTest::mouseClick(test::shown<QWidget>(host, "stockFilter:All"), Qt::LeftButton);
        // The load started by the filter has to end before the window is resized; otherwise a late
        // answer could change the state while the layouts are exchanged.
        QTRY_VERIFY(c->stockType() == ProductDetailController::kAll && !c->isLoading());
        // Set on the controller directly. Together with the filter "All" it gives two values that
        // a newly made controller or a reset on resize would lose.
        c->showTable.set(true);
        host->window()->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(host, "ProductDetailMobileView"));
        QTRY_VERIFY(test::shown<QWidget>(host, "tab:Info"));
        // The small layout starts on its first tab whatever the large one showed, since the chosen
        // tab belongs to the layout and not to the controller's state.
        QVERIFY(test::shown<QWidget>(host, "tab:Info")->property("selected").toBool());
        QCOMPARE(c->stockType(), int(ProductDetailController::kAll));
        QVERIFY(c->showTable());
        QCOMPARE(c->product.value().name.value_or(QString()), QStringLiteral("Cotton Shirt"));
        QTRY_VERIFY(test::shown<QWidget>(host, "barcodePanel"));
    }

    // The panels: the barcode strip reads back as the SKU, a switch tap changes nothing, the panel
    // column by what the product has, the print button opening label printing.
    void panels() {
        // Adds what each panel needs. The product has combo lines but no "isCombo", so the switch
        // stays off while the combo chip still appears: the panel follows the lines and not the
        // flag.
        QJsonObject p = detailProduct(799);
        p.insert("isFeatured", true);
        p.insert("tags", QJsonArray{"cotton", "summer"});
        p.insert("comboLines", QJsonArray{QJsonObject{{"quantity", 2}, {"productName", "Button"}}});
        // An empty entry stands for a value chosen later and is shown as "Dynamic". Each entry is
        // followed by a comma and a space, the last one too, which gives "Dynamic, Red, " below.
        p.insert("variations", QJsonArray{QJsonObject{{"name", "Colour"}, {"itemLines", QJsonArray{"", "Red"}}}});
        p.insert("badges", QJsonArray{"New"});
        m_server->on(kApi + "product/info/p1", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", p}}),
                     "GET");
        ToastRecorder toasts;
        QVERIFY(openDetail({1366, 768}));
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, "barcodeStrip"));
        // The strip is read from its painted pixels, so bars that are too narrow or cut off fail
        // here even if the widget holds the right text.
        const QStringList read = decodeBarcodes(test::shown<QWidget>(host, "barcodeStrip")->grab().toImage());
        QCOMPARE(read, QStringList{"SKU-1001"});
        auto* featured = test::shown<CustomSwitch>(host, "flag:Featured");
        auto* combo = test::shown<CustomSwitch>(host, "flag:Combo");
        QVERIFY(featured && combo);
        QVERIFY(featured->value());
        QVERIFY(!combo->value());
        QTest::mouseClick(featured, Qt::LeftButton);
        QVERIFY(featured->value());
        // The knob's place is checked as well as the value, so a tap that only moves the picture
        // of the switch is noticed too.
        QCOMPARE(featured->knobPosition(), 1.0);
        // The points are chosen to hit the track and not the knob: on the left for the switch that
        // is on, on the right for the one that is off.
        QCOMPARE(featured->grab().toImage().pixelColor(6, 10).name(), QStringLiteral("#3bcf88"));
        QCOMPARE(combo->grab().toImage().pixelColor(34, 10).name(), QStringLiteral("#eb6363"));
        QVERIFY(test::shown<QWidget>(host, "variationPanel"));
        QCOMPARE(test::shown<QLabel>(host, "variationValues")->text(), QStringLiteral("Dynamic, Red, "));
        QCOMPARE(test::shown<QLabel>(host, "comboChip")->text(), QStringLiteral("2.0 x Button"));
        QCOMPARE(host->findChildren<QLabel*>(QStringLiteral("tagChip")).size(), 2);
        QCOMPARE(test::shown<QLabel>(host, "badgeChip")->text(), QStringLiteral("New"));
        save(QStringLiteral("panels_1366x768"));
        // The print button opens label printing with the product's two lines, a label each.
        QTest::mouseClick(test::shown<QWidget>(host, "barcodePrintButton"), Qt::LeftButton);
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/print-labels"));
        auto* labels = Registry::instance().findIfRegistered<PrintLabelsController>();
        QVERIFY(labels);
        // The lines have to come along with the product; the page name alone would also be right
        // for an empty label list.
        QTRY_COMPARE(labels->labelItems.size(), 2);
        for (const BarcodeItemModel& item : labels->labelItems.value()) QCOMPARE(item.labelCount.value_or(0), 1);
        QVERIFY(toasts.messages().isEmpty());
    }

    // A product without combo lines, tags or variations: the additional info alone.
    void panelColumnAlone() {
        // The reverse of panels(): the product is marked as a combo but has an empty list of combo
        // lines, and the combo panel has to stay away. The two variation lines remain, because
        // openDetail() waits for them.
        QJsonObject p = detailProduct(799);
        p.insert("isVariable", false);
        p.insert("isCombo", true);
        p.insert("comboLines", QJsonArray{});
        m_server->on(kApi + "product/info/p1", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", p}}),
                     "GET");
        QVERIFY(openDetail({1366, 768}));
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, "additionalInfoPanel"));
        for (const char* name : {"variationPanel", "comboPanel", "tagsPanel"})
            QVERIFY2(!test::shown<QWidget>(host, name), name);
        // The product has no images, so the placeholder takes the place of the photos.
        QVERIFY(test::shown<QWidget>(host, "photoPlaceholder"));
    }

    // The photos: a thumbnail tap shows that picture; the next arrow loops from the last to the first.
    void photoCarousel() {
        const QString base = m_server->baseUrl().toString();
        QJsonObject p = detailProduct(799);
        // Three pictures on the test server's address. The test compares the picture's "url"
        // property only, so it does not depend on the image data.
        p.insert("images",
                 QJsonArray{QString(base + "/img/1.png"), QString(base + "/img/2.png"), QString(base + "/img/3.png")});
        m_server->on(kApi + "product/info/p1", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", p}}),
                     "GET");
        auto* c = openDetail({1366, 768});
        QVERIFY(c);
        QWidget* host = m_window.host();
        // Gives an empty string while no picture is shown, so the waiting comparisons keep trying
        // instead of reading through a null pointer.
        const auto current = [&] {
            auto* picture = test::shown<QWidget>(host, "carouselPicture");
            return picture ? picture->property("url").toString() : QString();
        };
        QTRY_COMPARE(current(), base + "/img/1.png");
        QList<QWidget*> thumbs;
        QTRY_VERIFY((thumbs = host->findChildren<QWidget*>(QStringLiteral("photoThumbnail"))).size() == 3);
        QTest::mouseClick(thumbs.at(2), Qt::LeftButton);
        QTRY_COMPARE(current(), base + "/img/3.png");
        // The controller counts from 0, so the third thumbnail is index 2. The next arrow then
        // goes from 2 to 0, the step that loops.
        QCOMPARE(c->currentImageIndex(), 2);
        QTRY_VERIFY(test::shown<QWidget>(host, "nextPhoto"));
        QTest::mouseClick(test::shown<QWidget>(host, "nextPhoto"), Qt::LeftButton);
        QTRY_COMPARE(current(), base + "/img/1.png");
        QTRY_VERIFY(test::shown<QWidget>(host, "indicator"));
        // `i` advances on visible bars only, so `marked` is the position among the bars on screen.
        // It stays -1 if none is marked as current.
        int marked = -1, i = 0;
        for (QWidget* bar : host->findChildren<QWidget*>(QStringLiteral("indicator"))) {
            if (bar->isVisible() && bar->property("current").toBool()) marked = i;
            i += bar->isVisible() ? 1 : 0;
        }
        QCOMPARE(marked, 0);
    }

    // The right part of a line's action cell opens the report placeholder; the rest the editor.
    void lineReportButton() {
        QVERIFY(openDetail({1366, 768}));
        QWidget* host = m_window.host();
        auto* grid = test::shown<DataGrid>(host, "variationGrid");
        QTRY_VERIFY((grid = test::shown<DataGrid>(host, "variationGrid")) != nullptr);
        const int action = columnIndex(grid->model()->columns(), QStringLiteral("action"));
        QTableView* view = nullptr;
        // The same search for the pane as in clickActionCell(), written out because this test
        // needs the cell itself, to click at other points in it.
        for (auto pane : {DataGrid::middlePane, DataGrid::endPane, DataGrid::startPane})
            if (grid->view(pane) && grid->view(pane)->isVisible() && !grid->view(pane)->isColumnHidden(action))
                view = grid->view(pane);
        QVERIFY(view);
        const QModelIndex index = view->model()->index(0, action);
        view->scrollTo(index);
        const QRect cell = view->visualRect(index);
        // Between the two buttons nothing opens; the right-hand one is the report.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 3, cell.center().y()));
        QCoreApplication::processEvents();
        QCOMPARE(m_window.nav()->currentName(), QStringLiteral("/product-detail"));
        // The mirror image of clickActionCell(): 19 pixels to the right of the centre hits the
        // report button, 19 to the left the edit button. A change in the buttons' size or spacing
        // has to be followed in both places.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center() + QPoint(19, 0));
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/product-report"));
        QVERIFY(!test::shown<QWidget>(host, "editVariationDialog"));
    }

    // "Delete", "Yes": the question closes, then the page of the deleted product.
    void deleteClosesThePage() {
        m_server->on(kApi + "product/p1", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        auto* c = openDetail({1366, 768});
        QVERIFY(c);
        QWidget* host = m_window.host();
        QAbstractButton* remove = nullptr;
        QTRY_VERIFY((remove = test::shown<QAbstractButton>(host, "deleteProductButton")) != nullptr);
        // Starts after the page has loaded, because the last check compares the whole list and
        // allows exactly one message.
        ToastRecorder toasts;
        // The controller goes with its page, which may close in the turn that deletes: the flag is
        // noted as it is raised, never read from a controller that may be gone.
        bool deleted = false;
        // The value is latched: once seen as true, `deleted` stays true even if the flag is
        // lowered or the controller disappears.
        c->isDeleted.subscribe(host, [&deleted, c] { deleted = deleted || c->isDeleted.value(); });
        QTest::mouseClick(remove, Qt::LeftButton);
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = test::shown<QAbstractButton>(host, "yes")) != nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY(deleted);
        // One page is left, the "list" that openDetail() started from, so both the question and
        // the detail have been closed, and nothing beyond them.
        QTRY_COMPARE(m_window.nav()->depth(), 1);
        QCOMPARE(m_server->requestsTo(kApi + "product/p1").size(), 1);
        QCOMPARE(toasts.messages(), QStringList{"Product Has Been Deleted Successfully"});
    }

    // The small size comes twice because it can show the lines as cards or as a grid; the flag
    // says whether the test switches to the grid.
    void screenshots_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("table");
        QTest::newRow("1366x768") << QSize(1366, 768) << false;
        QTest::newRow("700x900 cards") << QSize(700, 900) << false;
        QTest::newRow("700x900 grid") << QSize(700, 900) << true;
    }
    void screenshots() {
        QFETCH(QSize, size);
        QFETCH(bool, table);
        auto* c = openDetail(size);
        QVERIFY(c);
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, "productHeader"));
        // The limit matches layoutByWidth_data(): below 768 the sections are spread over tabs, so
        // each one has to be opened before it can be grabbed.
        if (size.width() < 768) {
            save(QStringLiteral("%1x%2_info").arg(size.width()).arg(size.height()));
            QTest::mouseClick(test::shown<QWidget>(host, "tab:Additional Info"), Qt::LeftButton);
            QTRY_VERIFY(test::shown<QWidget>(host, "additionalInfoPanel"));
            save(QStringLiteral("%1x%2_additional").arg(size.width()).arg(size.height()));
            QTest::mouseClick(test::shown<QWidget>(host, "tab:Variation"), Qt::LeftButton);
            QTRY_VERIFY(test::shown<QWidget>(host, "variationsSection"));
        }
        if (table) {
            // The toggle is tapped only for the grid row, since the small layout shows cards until
            // it is switched.
            QTest::mouseClick(test::shown<QWidget>(host, "viewToggle"), Qt::LeftButton);
            QTRY_VERIFY(test::shown<DataGrid>(host, "variationGrid"));
        } else if (size.width() < 768) {
            QTRY_VERIFY(test::shown<QWidget>(host, "lineCard"));
        }
        // Together with the prefix from save(), the row "700x900 grid" gives the name
        // "product_detail_700x900_grid" and the cards give "product_detail_700x900", so the two do
        // not overwrite each other.
        save(QStringLiteral("%1x%2%3").arg(size.width()).arg(size.height()).arg(table ? "_grid" : ""));
    }
};

// Stays inside the namespace, where the class name is known. As the class with Q_OBJECT is defined
// in a .cpp, the matching .moc file has to be included after it, or its meta-object code is
// missing at link time.
KEMORA_TEST_MAIN(TestProductDetailScreen)
}  // namespace tst_product_detail_screen

#include "tst_product_detail_screen.moc"
