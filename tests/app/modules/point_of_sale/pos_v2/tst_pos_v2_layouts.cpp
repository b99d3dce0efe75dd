// The touch layouts 2 and 3 against a real HTTP server: the customer completion of the bill page
// (no window), the latest search winning, product cards, the category strip, the product pages'
// rows and bars, the layout choice by width, the cart panel's steps, the bill page, the camera page
// with a scripted camera and a test clock, and the grid that builds only the cards in view.
#include "app/data/theme/themedata.h"
#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/haptics.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/pos_layout2_view.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/widgets/product_card.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout3/pos_layout3_view.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/search_picker.h"
#include "app/widgets/staggered_grid.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/scripted_scan_source.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/theme_palette.h"
#include "tests/support/toast_recorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace tst_pos_v2_layouts {

using namespace kemora;
using namespace kemora::pos_v2;
using test::ScriptedAnswer;

namespace {

// Each price becomes one variation line with an id formed from the product's, so
// productJson("p-1", {10, 20}) holds lines "p-1-v0" and "p-1-v1". An empty price list gives a
// product with an empty line array, which the tests use for the missing-price cases.
QJsonObject productJson(const QString& id, const QList<double>& prices, const QJsonObject& more = {}) {
    QJsonArray lines;
    for (int i = 0; i < prices.size(); ++i)
        lines.append(QJsonObject{
            {"_id", QString(id + "-v" + QString::number(i))}, {"salePriceInc", prices[i]}, {"mrpInc", prices[i]}});
    QJsonObject p{{"_id", id},
                  {"name", QString("Item " + id)},
                  {"variationLines", lines},
                  {"isVariable", false},
                  {"isStockManaged", false},
                  {"isEnabled", true},
                  {"isPriceFixed", false}};
    // These go in after the defaults, and insert() replaces an existing key. {"name", "Item one"}
    // therefore takes the place of "Item p-1", and {"isVariable", true} that of false.
    for (auto it = more.begin(); it != more.end(); ++it) p.insert(it.key(), it.value());
    return p;
}

// Goes through the JSON rather than filling the model by hand, so a product added directly to the
// cart has the same shape and line ids as one from the scripted search.
ProductModel product(const QString& id, const QList<double>& prices, const QJsonObject& more = {}) {
    return ProductModel::fromJson(productJson(id, prices, more));
}

QList<QLabel*> labelsNamed(QWidget* root, const QString& name) {
    return root->findChildren<QLabel*>(name);
}

QString textOf(QWidget* root, const QString& name) {
    auto* l = root->findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<none>");
}

// isVisible() is false while a parent or the window itself is hidden, so the root must have been
// shown before this is called; otherwise the list is empty.
QList<QWidget*> visibleNamed(QWidget* root, const QString& name) {
    QList<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>(name))
        if (w->isVisible()) out << w;
    return out;
}

}  // namespace

// QTest runs init() and cleanup() around each data row, not just around each test function, so
// every row starts with a new server, an emptied registry and the two default products. A test
// usually sets the catalogue first, then calls pos(), then categories(), and builds its view last.
class TestPosV2Layouts : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Set again by init() for each row. cleanup() resets the registry but leaves this pointer as
    // it was, so it means something only between the two.
    UserstateController* session = nullptr;
    // The handler in init() reads this at the time of each request. A test that wants other
    // products must assign it before pos(), because the controller's first search is already
    // answered from it.
    QJsonArray catalogue;  // what "product/search" answers

    // Gives a new controller that has finished its opening search. Any registered one is removed
    // first, and the new one is made by the factory when find() asks for it, with openingArguments
    // filled in before anybody else sees the object.
    PosV2Controller* pos() {
        Registry& r = Registry::instance();
        if (r.isRegistered<PosV2Controller>()) r.remove<PosV2Controller>(true);
        r.lazyPut<PosV2Controller>([] {
            auto* c = new PosV2Controller;
            c->openingArguments = QVariantList{};
            return c;
        });
        auto* c = r.find<PosV2Controller>();
        // Tests compare c->products, count requests and watch isLoading afterwards. Without this
        // wait the opening search could still be running and its answer would mix with theirs. A
        // timeout is only logged, and the test goes on to its own checks.
        const bool settled = test::waitUntil([c] { return !c->isLoading.value(); });
        if (!settled) qWarning("the first product search was not answered");
        return c;
    }
    // Installs the categories "cat-0" to "cat-(count-1)", named "Cat 0" and so on, so that an
    // index in a test maps directly to the id expected in a request.
    void categories(int count) {
        Registry& r = Registry::instance();
        if (!r.isRegistered<InventryController>()) r.lazyPut<InventryController>();
        QList<CategoryModel> list;
        for (int i = 0; i < count; ++i) {
            CategoryModel cat;
            cat.id = QStringLiteral("cat-%1").arg(i);
            cat.name = QStringLiteral("Cat %1").arg(i);
            list << cat;
        }
        auto* inventry = r.find<InventryController>();
        // The inventory controller's own loading has to end before the list is assigned, so that
        // its answer cannot arrive later and replace the test's categories.
        test::waitUntil([inventry] { return !inventry->isLoading.value(); });
        inventry->categories.assign(list);
    }
    // Counts the product searches with exactly this text, leaving out SKU lookups, which use the
    // same path. An absent query item reads as empty, so searches(QString()) counts requests
    // without a search text too, category loads among them.
    int searches(const QString& text) const {
        int n = 0;
        for (const auto& r : server->requestsTo(QStringLiteral("product/search")))
            if (r.query.queryItemValue(QStringLiteral("search")) == text &&
                r.query.queryItemValue(QStringLiteral("sku")).isEmpty())
                ++n;
        return n;
    }
    // The other half of the split made in searches(): a request to the same path counts here as
    // soon as it carries a non-empty "sku".
    int skuLookups() const {
        int n = 0;
        for (const auto& r : server->requestsTo(QStringLiteral("product/search")))
            if (!r.query.queryItemValue(QStringLiteral("sku")).isEmpty()) ++n;
        return n;
    }

private Q_SLOTS:
    // The server comes first because its address has to be set before a controller sends anything,
    // and the session's location, user and open day register are in place before pos() builds the
    // controller.
    void init() {
        server = std::make_unique<test::TestServer>();
        // Requests to paths without a handler succeed with an empty list, so calls that a test has
        // no interest in complete instead of failing.
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        catalogue = QJsonArray{productJson("p-1", {100}), productJson("p-2", {50})};
        // An empty or absent parameter does not filter. "sku" must match exactly, while "search"
        // may be any part of the name in any case: "p-2" finds "Item p-2" only, "item" finds both
        // default products. "category" is not looked at, so category tests check the request
        // rather than the products returned.
        server->on("product/search", [this](const test::RecordedRequest& r) {
            const QString sku = r.query.queryItemValue(QStringLiteral("sku"));
            const QString search = r.query.queryItemValue(QStringLiteral("search"));
            QJsonArray out;
            for (const QJsonValue& v : std::as_const(catalogue)) {
                const QJsonObject p = v.toObject();
                if (!sku.isEmpty() && p.value("sku").toString() != sku) continue;
                if (!search.isEmpty() && !p.value("name").toString().contains(search, Qt::CaseInsensitive)) continue;
                out.append(p);
            }
            ScriptedAnswer a = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", out}});
            // The first letters' search is the slow one: its answer comes after the next one's.
            if (search == QLatin1String("it")) a.delayMs = 400;
            return a;
        });
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("l-1");
        session->selectedLocation.set(here);
        session->decimal.set(2);
        UserModel user;
        user.id = QStringLiteral("u-1");
        user.admin = true;
        session->user.set(user);
        DayRegisterModel day;
        day.id = QStringLiteral("r-open");
        session->dayRegister.set(day);
    }
    // QTest calls this even when a check has ended the test early, which is why the global hooks
    // are cleared here and not at the end of the tests that set them. They go first, as their
    // lambdas refer to local variables of a test that has returned. The registry is reset while
    // the server still exists.
    void cleanup() {
        Haptics::setRecorder({});
        setBarcodeScanSourceFactory({});
        timing::setNowOverride({});
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // ---- customer completion (no window) ----

    void customerCompletion_data() {
        // The first five columns are the situation and the last three the outcome. An empty
        // customerId means that no customer is selected afterwards, and accountsSent counts the
        // POSTs to "accounts".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<bool>("fromAddBox");
        QTest::addColumn<bool>("serverFails");
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<int>("accountsSent");
        QTest::addColumn<QString>("toast");
        QTest::newRow("phone and name: new account") << "Anu"
                                                     << "9876543210" << true << true << false << "acc-new" << 1 << "";
        QTest::newRow("name only: default") << "Anu"
                                            << "" << true << true << false << "acc-default" << 0 << "";
        // The same input as the row before except for the entry point: from the add box the
        // default is applied silently, from the change button it is announced.
        QTest::newRow("name only, change button: default, said")
            << "Anu"
            << "" << true << false << false << "acc-default" << 0 << "Default customer applied";
        // Without a default the fallback model has no id, so there is nothing to apply and the
        // selection stays empty.
        QTest::newRow("neither, no default: unchanged") << ""
                                                        << "" << false << true << false << "" << 0 << "";
        QTest::newRow("letters in the phone: refused")
            << "Anu"
            << "98765abc" << true << true << false << "" << 0 << "Enter a valid phone number";
        // All sixteen characters are digits, so it is the length that is refused. With ten digits
        // accepted in the first row, the rows place the limit somewhere from ten to fifteen
        // without fixing it.
        QTest::newRow("sixteen digits: refused")
            << "Anu"
            << "1234567890123456" << true << true << false << "" << 0 << "Enter a valid phone number";
        // The request does go out, so one account is counted, but the customer stays unset and the
        // loading flag must be down again after the failure.
        QTest::newRow("server refuses: no customer, no veil")
            << "Anu"
            << "9876543210" << true << true << true << "" << 1 << "Customer creation failed";
    }
    void customerCompletion() {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(bool, hasDefault);
        QFETCH(bool, fromAddBox);
        QFETCH(bool, serverFails);
        QFETCH(QString, customerId);
        QFETCH(int, accountsSent);
        QFETCH(QString, toast);
        // Answers POST with the account as it was sent plus the id "acc-new", as if it had been
        // stored, so the id the controller ends with can only come from this answer.
        server->on(
            "accounts",
            [serverFails](const test::RecordedRequest& r) {
                if (serverFails) return ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "No"}}, 500);
                QJsonObject a = r.json().toObject();
                a.insert("_id", "acc-new");
                return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", a}});
            },
            "POST");
        PosV2Controller* c = pos();
        // A customer already selected wins over typed text, as chosenCustomerStays() checks, so
        // the selection is emptied here to let the name and phone count.
        c->selectedCustomer.set(AccountModel{});
        AccountModel fallback;
        if (hasDefault) fallback.id = QStringLiteral("acc-default");
        c->defaultCustomer.set(fallback);
        c->customerNameController.setText(name);
        c->phoneController.setText(phone);
        test::ToastRecorder toasts;
        bool sawVeil = false;
        // isLoading is false before and after the call, so only a subscription can tell whether it
        // was raised in between. It is made after pos(), which keeps the opening search out of the
        // result.
        c->isLoading.subscribe(this, [c, &sawVeil] { sawVeil = sawVeil || c->isLoading.value(); });
        test::await(c->completeCustomer(fromAddBox));
        QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), customerId);
        const auto sent = server->requestsTo(QStringLiteral("accounts"));
        QCOMPARE(int(sent.size()), accountsSent);
        if (accountsSent) {
            const QJsonObject account = sent.first().json().toObject();
            QCOMPARE(account.value("type").toString(), QStringLiteral("sundry-debtors"));
            // 9876543210 is larger than any 32-bit integer, so a narrower conversion would change
            // it. Going through QVariant accepts the phone both as a JSON number and as a string.
            QCOMPARE(account.value("phone").toVariant().toLongLong(), phone.toLongLong());
            QCOMPARE(account.value("name").toString(), name);
            // The veil belongs to the add box: isLoading must have been raised on the way exactly
            // when the completion came from there.
            QCOMPARE(sawVeil, fromAddBox);
        }
        QVERIFY(!c->isLoading.value());
        // An empty toast column does not demand silence. It only rules out the message about the
        // default customer, and other messages may appear.
        if (toast.isEmpty())
            QVERIFY2(!toasts.messages().contains(QStringLiteral("Default customer applied")),
                     qPrintable(toasts.messages().join('|')));
        else
            QVERIFY2(toasts.messages().contains(toast), qPrintable(toasts.messages().join('|')));
    }

    // A customer chosen in the dialog stays, whatever was typed.
    void chosenCustomerStays() {
        PosV2Controller* c = pos();
        AccountModel chosen;
        chosen.id = QStringLiteral("acc-chosen");
        c->selectedCustomer.set(chosen);
        c->customerNameController.setText(QStringLiteral("Anu"));
        c->phoneController.setText(QStringLiteral("9876543210"));
        test::await(c->completeCustomer(true));
        QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), QStringLiteral("acc-chosen"));
        // The typed name and phone are those that create an account in customerCompletion(), so an
        // empty list shows that the chosen customer stopped the creation and was not merely put
        // back afterwards.
        QVERIFY(server->requestsTo(QStringLiteral("accounts")).isEmpty());
    }

    // Overlapping searches: the slower answer of an older text never replaces the newer one's.
    void latestSearchWins() {
        // Both names contain "it" but only the second contains "item two". If the older answer
        // won, the list would hold two products instead of p-2 alone.
        catalogue = QJsonArray{productJson("p-1", {100}, {{"name", "Item one"}}),
                               productJson("p-2", {50}, {{"name", "Item two"}})};
        PosV2Controller* c = pos();
        // Both searches are started before either is awaited, so they overlap. init() holds the
        // answer to "it" back by 400 ms, which makes the first one started the last one answered.
        auto older = c->productPanel.searchProductsHandler(QStringLiteral("it"));
        auto newer = c->productPanel.searchProductsHandler(QStringLiteral("item two"));
        test::await(std::move(newer));
        // The checks below mean something only once the late answer has arrived, so the older
        // search is awaited too, after the newer one.
        test::await(std::move(older));
        QCOMPARE(c->products.size(), qsizetype(1));
        QCOMPARE(c->products.at(0).id.value_or(QString()), QStringLiteral("p-2"));
        QVERIFY(!c->isLoading.value());
    }

    // A category tap selects it and loads its products only.
    void categoryLoadsItsProducts() {
        catalogue = QJsonArray{productJson("p-1", {100}, {{"category", QJsonObject{{"_id", "cat-1"}}}})};
        PosV2Controller* c = pos();
        categories(3);
        test::await(c->productPanel.categoryApiHandler(1));
        QCOMPARE(c->selectedCategoryIndex.value(), 1);
        QVERIFY(!c->isCategoryLoading.value());
        const auto sent = server->requestsTo(QStringLiteral("product/search"));
        // Index 1 of the installed categories is "cat-1". The scripted server does not filter by
        // category, so the request itself is the proof.
        QCOMPARE(sent.last().query.queryItemValue(QStringLiteral("category")), QStringLiteral("cat-1"));
        test::await(c->productPanel.categoryApiHandler(7));  // out of range: nothing
        QCOMPARE(c->selectedCategoryIndex.value(), 1);
    }

    // ---- product cards ----

    void productCard_data() {
        // pictureText and textPrice are the prices of the same product on the two forms of the
        // card, and stock is the exact result of productStockText().
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("pictureText");
        QTest::addColumn<QString>("textPrice");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("badges");
        // With lines of 10, 20 and 30 the picture card shows 30 and the text card 10, so the two
        // forms must not share one way of choosing the price.
        QTest::newRow("three lines") << productJson("p", {10, 20, 30}) << "₹ 30.00"
                                     << "₹ 10.00"
                                     << " " << 0;
        // Without lines the forms differ again: the picture card shows a 0 after the symbol, the
        // text card the symbol and a space alone. The stock text is then just the space that
        // separates quantity and unit.
        QTest::newRow("no lines") << productJson("p", {}) << "₹ 0"
                                  << "₹ "
                                  << " " << 0;
        QTest::newRow("stock and unit") << productJson("p", {5},
                                                       {{"inStock", 12}, {"unit", QJsonObject{{"shortName", "kg"}}}})
                                        << "₹ 5.00"
                                        << "₹ 5.00"
                                        << "12.0 kg" << 0;
        // The quantity keeps its fraction, and without a unit the separating space stays at the
        // end: "2.5 ".
        QTest::newRow("half a unit, four badges")
            << productJson("p", {5}, {{"inStock", 2.5}, {"badges", QJsonArray{"A", "B", "C", "D"}}}) << "₹ 5.00"
            << "₹ 5.00"
            << "2.5 " << 4;
    }
    void productCard() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, pictureText);
        QFETCH(QString, textPrice);
        QFETCH(QString, stock);
        QFETCH(int, badges);
        const ProductModel p = ProductModel::fromJson(json);
        QCOMPARE(productStockText(p), stock);
        for (bool picture : {true, false}) {
            ProductCard card(p, picture);
            card.resize(220, ProductCard::heightOf(picture));
            card.show();
            // The card was sized with heightOf() itself, so the literal heights are what pins that
            // function. The grid test also counts on 180 for the text card.
            QCOMPARE(card.height(), picture ? 200 : 180);
            QCOMPARE(textOf(&card, "productCardPrice"), picture ? pictureText : textPrice);
            // The label may put something before the stock text, so only its end is compared; the
            // exact text was checked above.
            QVERIFY(textOf(&card, "productCardStock").endsWith(stock));
            // Children come back in the order they were added as long as none is raised or
            // lowered, so chips[i - 1] is the badge directly above chips[i] in the loop.
            const QList<QLabel*> chips = labelsNamed(&card, "productBadge");
            QCOMPARE(int(chips.size()), badges);
            // Stacked 5 apart at the top left.
            for (int i = 1; i < chips.size(); ++i) {
                QCOMPARE(chips[i]->x(), 0);
                QCOMPARE(chips[i]->y(), chips[i - 1]->y() + chips[i - 1]->height() + 5);
            }
        }
    }

    // The cards as the grid shows them, in both themes and at the widths of the grids' columns, each
    // part inside its card; the pictures go with the suite's, so a change of how a card is drawn
    // shows in them.
    void productCardPictures_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("width");
        for (bool dark : {false, true})
            for (bool picture : {true, false})
                for (int width : {150, 214, 301})
                    QTest::addRow("%s %s %d", dark ? "dark" : "light", picture ? "picture" : "text", width)
                        << dark << picture << width;
    }
    void productCardPictures() {
        QFETCH(bool, dark);
        QFETCH(bool, picture);
        QFETCH(int, width);
        // Declared before the widgets, so it is destroyed after them and the theme holds for as
        // long as they are drawn.
        const test::ThemePalette theme(dark);
        QWidget grid;
        grid.setAutoFillBackground(true);
        // Leaves a margin of 10 on each side of the card: a width of 214 gives a grid 234 wide,
        // with the card at x 10 to 223.
        grid.resize(width + 20, ProductCard::heightOf(picture) + 20);
        const ProductModel p = product(QStringLiteral("p-kettle"), {1249.5},
                                       {{"name", "Electric kettle, brushed steel"},
                                        {"inStock", 12},
                                        {"unit", QJsonObject{{"shortName", "pcs"}}},
                                        {"badges", QJsonArray{"New", "Offer"}}});
        auto* card = new ProductCard(p, picture, &grid);
        card->setGeometry(10, 10, width, ProductCard::heightOf(picture));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // geometry() is in the coordinates of a widget's parent, so comparing it with the card's
        // rect() is right for labels that sit directly in the card. A label nested deeper would
        // need its position mapped first.
        for (QLabel* part : card->findChildren<QLabel*>())
            QVERIFY2(card->rect().contains(part->geometry()), qPrintable(part->objectName()));
        QCOMPARE(labelsNamed(card, "productBadge").size(), qsizetype(2));
        // The first arg() call fills two places at once and the second the last one, giving names
        // such as pos_v2_product_card_text_dark_214. Each of the twelve rows has a name of its
        // own, so no picture overwrites another.
        test::saveSettledAs(&grid, QStringLiteral("pos_v2_product_card_%1_%2_%3")
                                       .arg(picture ? "picture" : "text", dark ? "dark" : "light")
                                       .arg(width));
    }

    // Layout 1's product tile paints what its style sheet drew, pixel for pixel: the rounded line and
    // the two lines of text, pressed or not, in both themes, from a tile wider than its text to one
    // its text runs out of.
    void productTileIsTheSheetsButton_data() {
        // Two themes, three sizes, two button states and two texts make 24 rows. In a button's
        // text "&&" draws one ampersand and a single "&" marks a shortcut, so the second text
        // covers both readings.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("down");
        for (bool dark : {false, true})
            for (const QSize size : {QSize(301, 84), QSize(214, 84), QSize(90, 30)})
                for (bool down : {false, true}) {
                    const char* theme = dark ? "dark" : "light";
                    QTest::addRow("%s %dx%d%s", theme, size.width(), size.height(), down ? " down" : "")
                        << dark << size << QStringLiteral("Item p-bulk-1\n125.00") << down;
                    QTest::addRow("%s %dx%d%s, ampersands", theme, size.width(), size.height(), down ? " down" : "")
                        << dark << size
                        << QStringLiteral("Salt && Pepper & Co, a long name that runs out of the tile\n1249.50")
                        << down;
                }
    }
    void productTileIsTheSheetsButton() {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(bool, down);
        const test::ThemePalette theme(dark);
        // Draws one button on a plain opaque ground and returns the picture. setParent() hands the
        // button to the local grid, which deletes it on return, so a caller must not use its
        // pointer afterwards. Focus is switched off so that no focus frame gets into only one of
        // the two pictures.
        const auto grabOnGrid = [&](QPushButton* tile) {
            QWidget grid;
            grid.setAutoFillBackground(true);
            grid.resize(size + QSize(20, 20));
            tile->setParent(&grid);
            tile->setFocusPolicy(Qt::NoFocus);
            tile->setGeometry(QRect(QPoint(10, 10), size));
            tile->setDown(down);
            return grid.grab().toImage();
        };
        auto* sheet = new QPushButton(text);
        // This sheet is the reference that ProductTileButton is measured against. A wanted change
        // to the tile's look has to be made here as well, or the comparison fails.
        sheet->setStyleSheet(
            QStringLiteral("QPushButton { text-align: center; font-weight: 600; border: 1px solid palette(mid); "
                           "border-radius: 8px; }"));
        const QImage expected = grabOnGrid(sheet);
        const QImage got = grabOnGrid(new ProductTileButton(text));
        QCOMPARE(got.size(), expected.size());
        QVERIFY(got == expected);
        // Not two blanks: the line is there, in the palette's mid colour over the grid, and the text.
        const QColor line = got.pixelColor(10 + size.width() / 2, 10);
        // The sample is taken in the middle of the top edge because the corners are rounded and
        // show the ground. For a tile 90 wide that is the point (55, 10). The coordinates are
        // image pixels, so they match the widget's at a device pixel ratio of 1.
        QCOMPARE(line.rgb(), QApplication::palette().color(QPalette::Mid).rgb());
        // (5, 5) lies in the margin of 10 around the tile, so it gives the colour of the bare
        // grid.
        const QColor ground = got.pixelColor(5, 5);
        bool inked = false;
        // Looks through the tile less two pixels on each side, where the straight edges run: for
        // 90 by 30 that is x 12 to 97 and y 12 to 37. It stops at the first pixel that differs
        // from the ground.
        for (int x = 12; x < 8 + size.width() && !inked; ++x)
            for (int y = 12; y < 8 + size.height() && !inked; ++y) inked = got.pixelColor(x, y) != ground;
        QVERIFY(inked);
    }

    // ---- the category strip ----

    void categoryStrip_data() {
        // The title row takes at most five categories and the rest go into the part that opens: 12
        // splits into 5 and 7, while 5 still fits with nothing left over.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("more");
        QTest::newRow("3") << 3 << 3 << 0;
        QTest::newRow("5") << 5 << 5 << 0;
        QTest::newRow("12") << 12 << 5 << 7;
    }
    void categoryStrip() {
        QFETCH(int, count);
        QFETCH(int, title);
        QFETCH(int, more);
        QCOMPARE(CategoryWidegtMobile::split(count), std::make_pair(title, more));
        PosV2Controller* c = pos();
        categories(count);
        CategoryWidegtMobile strip;
        strip.resize(500, 400);
        strip.show();
        // Searches again on every call, so the retrying comparison below sees cells that are added
        // later. Both grids must exist whatever the count, because the result of findChild() is
        // used without a test and the expanded grid is asked for with three categories too.
        auto cellsIn = [&strip](const char* grid) {
            return strip.findChild<QWidget*>(QString::fromLatin1(grid))
                ->findChildren<QPushButton*>(QStringLiteral("categoryCell"));
        };
        QTRY_COMPARE(int(cellsIn("categoryTitleGrid").size()), title);
        QCOMPARE(int(cellsIn("categoryExpandedGrid").size()), more);
        QVERIFY(!strip.isExpanded());
        // With nothing in the expanded grid there is no cell to tap, so the rows with 3 and 5
        // categories end here.
        if (more == 0) return;
        // A tap on the header opens it; the first expanded cell selects the sixth category and closes it.
        QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(strip.width() - 10, 8));
        QVERIFY(strip.isExpanded());
        QPushButton* first = nullptr;
        // The property counts from zero over all categories. The title row holds 0 to 4, so 5 is
        // the first cell of the expanded part.
        for (QPushButton* b : cellsIn("categoryExpandedGrid"))
            if (b->property("categoryIndex").toInt() == 5) first = b;
        QVERIFY(first && first->isVisible());
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(c->selectedCategoryIndex.value(), 5);
        QVERIFY(!strip.isExpanded());
        // Waiting for the load to finish makes sure that the last recorded request is the one this
        // tap caused.
        QTRY_VERIFY(!c->isCategoryLoading.value());
        QCOMPARE(server->requestsTo(QStringLiteral("product/search"))
                     .last()
                     .query.queryItemValue(QStringLiteral("category")),
                 QStringLiteral("cat-5"));
    }

    // ---- the product pages ----

    // Price in its shortest form; a variable product in the cart keeps "Add"; minus at 1 brings it back.
    void productRows() {
        // The order matters: the checks below address these as c->products 0, 1 and 2, that is a
        // plain product, a variable one with two prices and one without any price line.
        catalogue = QJsonArray{productJson("p-1", {120}), productJson("p-var", {80, 90}, {{"isVariable", true}}),
                               productJson("p-none", {})};
        PosV2Controller* c = pos();
        QCOMPARE(PosProductRow::priceText(c->products.at(0), QStringLiteral("₹")), QStringLiteral("₹120.0"));
        QCOMPARE(PosProductRow::priceText(c->products.at(2), QStringLiteral("₹")), QStringLiteral("N/A"));
        const ProductModel variable = c->products.at(1);
        // Put in the cart before the list is built, so the row must take its state from the cart
        // when it is made. It is also the one line that remains at the end.
        c->addProductHandler(variable, variable.variationLines->first());
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(posProductList(c, PosProductRow::Form::layout2, true, &host));
        host.resize(500, 600);
        host.show();
        // Looks the row up anew each time instead of keeping a pointer, since a change of the cart
        // may replace rows, and passes over hidden ones. It returns null when there is no such
        // row, which is why the retrying checks test the row before asking for its button.
        auto row = [&host](const QString& id) -> QWidget* {
            for (QWidget* r : host.findChildren<QWidget*>(QStringLiteral("productRow")))
                if (r->property("productId") == id && r->isVisible()) return r;
            return nullptr;
        };
        QTRY_VERIFY(row("p-var") && row("p-var")->findChild<QPushButton*>(QStringLiteral("addButton")));
        // The name of the variable product carries a colour in its style sheet. With the button
        // still reading "Add", this is what the test checks as the mark on its row.
        QVERIFY(row("p-var")
                    ->findChild<QLabel*>(QStringLiteral("productRowName"))
                    ->styleSheet()
                    .contains(QStringLiteral("color")));
        QCOMPARE(textOf(row("p-1"), "productRowPrice"), QStringLiteral("₹120.0"));
        QTest::mouseClick(row("p-1")->findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
        QTRY_VERIFY(row("p-1") && row("p-1")->findChild<QWidget*>(QStringLiteral("quantityStepper")));
        QCOMPARE(textOf(row("p-1"), "stepperQuantity"), QStringLiteral("1.0"));
        // Two lines: the variable product from the start and p-1 from the tap.
        QCOMPARE(c->cartLines.size(), qsizetype(2));
        QTest::mouseClick(row("p-1")->findChild<QToolButton*>(QStringLiteral("minusButton")), Qt::LeftButton);
        QTRY_VERIFY(row("p-1") && row("p-1")->findChild<QPushButton*>(QStringLiteral("addButton")));
        // Minus at a quantity of 1 removed the whole line instead of leaving it at 0, so only the
        // variable product is left.
        QCOMPARE(c->cartLines.size(), qsizetype(1));
    }

    // The clear icon of layout 2's page runs exactly one empty search and drops the search flag.
    void clearIconSearchesOnce() {
        PosV2Controller* c = pos();
        categories(2);
        Posv2SearchProductViewL2 page;
        page.resize(700, 900);
        page.show();
        // Taken after the page is shown, as the controller's opening search has no text either and
        // would otherwise be counted with the click's.
        const int before = searches(QString());
        c->isSearchActive.set(true);
        c->productSearchController.setText(QStringLiteral("tea"));
        QTest::mouseClick(page.findChild<QToolButton*>(QStringLiteral("clearSearch")), Qt::LeftButton);
        QTRY_COMPARE(searches(QString()), before + 1);
        QTRY_VERIFY(!c->isLoading.value());
        // The retry above stops as soon as the count is reached. Comparing again after loading has
        // ended catches a second search started by the same click.
        QCOMPARE(searches(QString()), before + 1);
        QVERIFY(c->productSearchController.text.value().isEmpty());
        QVERIFY(!c->isSearchActive.value());
        // With the search flag down the header names the selected category again, here the first
        // of the two installed.
        QCOMPARE(textOf(&page, "itemsHeader"), QStringLiteral("Items (Cat 0)"));
    }

    // Layout 3's category page bar: quantity rounded half up, total with two decimals.
    void categoryPageTotals() {
        PosV2Controller* c = pos();
        categories(1);
        const ProductModel a = product("p-a", {100});
        const ProductModel b = product("p-b", {100});
        c->addProductHandler(a, a.variationLines->first());
        c->addProductHandler(b, b.variationLines->first());
        // setLineInput() takes the input by pointer to member, and subTotalAmountHandler(0) then
        // works out the line from it. The quantities are now 1.5 and 1, so 2.5 is shown as 3,
        // while the amount uses the exact value: 1.5 x 100 + 100 = 250.
        c->cart.setLineInput(0, &PosV2LineInputs::quantity, QStringLiteral("1.5"));
        c->cart.subTotalAmountHandler(0);
        Posv2ProductCategoryViewL3 page;
        page.resize(700, 900);
        page.show();
        QTRY_COMPARE(textOf(&page, "categoryTotals"), QStringLiteral("Total(3): ₹250.00"));
    }

    // ---- layout choice and the large cart panel ----

    void layoutChoice_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");  // 0: the small view
        // The rows sit on both sides of each limit: four columns from 1366, three from 768 to
        // 1365, and the small view below 768. Both layouts share these limits.
        for (int layout : {2, 3}) {
            QTest::addRow("layout %d, 1366", layout) << layout << 1366 << 4;
            QTest::addRow("layout %d, 1365", layout) << layout << 1365 << 3;
            QTest::addRow("layout %d, 768", layout) << layout << 768 << 3;
            QTest::addRow("layout %d, 767", layout) << layout << 767 << 0;
        }
    }
    void layoutChoice() {
        QFETCH(int, layout);
        QFETCH(int, width);
        QFETCH(int, columns);
        // Widths between whole pixels, as the switch reads them.
        QCOMPARE(ResponsiveWidget::layoutFor(1365.5, true), ScreenClass::medium);
        // A fraction below a limit stays on the lower side. If 767.5 were rounded to 768 first,
        // the result would be medium.
        QCOMPARE(ResponsiveWidget::layoutFor(767.5, true), ScreenClass::small);
        QCOMPARE(productGridColumns(1365.5), 3);
        PosV2Controller* c = pos();
        categories(2);
        const ProductModel a = product("p-a", {100});
        // One line goes into the cart before any view exists, so that its survival of the switch
        // can be checked at the end.
        c->addProductHandler(a, a.variationLines->first());
        QWidget window;
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
        // Both branches of the conditional need a common type, so one is cast to QWidget* and the
        // other converts to it.
        box->addWidget(layout == 2 ? static_cast<QWidget*>(new PosLayout2View(c)) : new PosLayout3View(c));
        // From another width first, so that the switch crosses into the one asked.
        window.resize(columns == 0 ? 1366 : 700, 768);
        window.show();
        // The first view must be in place before the next resize. Otherwise the window could go
        // straight to the final width and no switch would be tested.
        QTRY_VERIFY(window.findChild<ResponsiveWidget*>()->currentView());
        window.resize(width, 768);
        auto* rw = window.findChild<ResponsiveWidget*>();
        if (columns == 0) {
            QTRY_COMPARE(rw->shownLayout(), ScreenClass::small);
            QVERIFY(rw->currentView()->objectName().contains(QStringLiteral("SmallScreenView")));
        } else {
            // While the switch is under way the current view may still be the small one. The cast
            // is then null and the check is tried again rather than using it.
            QTRY_VERIFY(qobject_cast<PosLayout2LargeScreenView*>(rw->currentView()) &&
                        qobject_cast<PosLayout2LargeScreenView*>(rw->currentView())->productGridColumns() == columns);
            // Layout 3's wide view passes the same cast to PosLayout2LargeScreenView, so only the
            // object name tells the two layouts apart.
            QCOMPARE(rw->currentView()->objectName(), layout == 2 ? QStringLiteral("posLayout2LargeScreenView")
                                                                  : QStringLiteral("posLayout3LargeScreenView"));
        }
        // The cart lives in the controller: the new view shows the same line.
        QCOMPARE(c->cartLines.size(), qsizetype(1));
        // The line widget is looked for inside the new current view, so one left over in the
        // earlier view would not satisfy this.
        QTRY_VERIFY(rw->currentView()->findChild<QWidget*>(QStringLiteral("cartLine_0")));
    }

    // "Search Product" in the wide screens of the three layouts is the product picker: the match
    // chosen with Enter goes into the cart, the text is emptied and the focus stays for the next
    // product; the product grid is not narrowed by it.
    void searchProductPicksIntoTheCart_data() {
        QTest::addColumn<int>("layout");
        for (int layout : {1, 2, 3}) QTest::addRow("layout %d", layout) << layout;
    }
    void searchProductPicksIntoTheCart() {
        QFETCH(int, layout);
        PosV2Controller* c = pos();
        categories(2);
        QWidget window;
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(layout == 1   ? static_cast<QWidget*>(new PosLayout1View(c))
                       : layout == 2 ? static_cast<QWidget*>(new PosLayout2View(c))
                                     : new PosLayout3View(c));
        window.resize(1366, 768);
        window.show();
        window.activateWindow();
        // Keyboard focus goes to the active window only, and both the typing and the later
        // focusWidget() check depend on it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* field = nullptr;
        QTRY_VERIFY([&] {
            // A hidden widget may carry the same name, so only a visible one is accepted. Retrying
            // covers the time until the wide view is up.
            for (QWidget* w : window.findChildren<QWidget*>(QStringLiteral("productSearch")))
                if (w->isVisible()) field = w;
            return field != nullptr;
        }());
        // SearchPicker is a class template, which cannot have a Q_OBJECT macro of its own, so
        // qobject_cast is not available for it and the type is checked with dynamic_cast.
        auto* picker = dynamic_cast<SearchPicker<ProductModel>*>(field);
        QVERIFY2(picker, "the field is the product picker");
        // Remembered before typing. The text "p-2" matches one of the two products, so a search
        // that reached the grid would leave it with one.
        const qsizetype productsShown = c->products.size();
        picker->lineEdit()->setFocus();
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("p-2"));
        // Enter may be pressed only once the answer is in. With a single option there is no doubt
        // about which product it chooses.
        QTRY_VERIFY(picker->isPopupOpen() && picker->options().size() == 1);
        // Saved before Enter, while the list of matches is still open, so that the picture shows
        // it.
        QVERIFY(test::grabSettled(&window).save(test::screenshotDir() +
                                                QStringLiteral("/pos_v2_search_layout%1_1366x768.png").arg(layout)));
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(c->cartLines.size(), qsizetype(1));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::productName), QStringLiteral("Item p-2"));
        QTRY_VERIFY(picker->lineEdit()->text().isEmpty());
        QCOMPARE(c->productSearchController.text(), QString());
        // The picker is cleared and focused again after the product is taken, which may need a
        // turn of the event loop, hence the retry.
        QTRY_COMPARE(QApplication::focusWidget(), picker->lineEdit());
        QVERIFY(!picker->isPopupOpen());
        QCOMPARE(c->products.size(), productsShown);  // the grid kept what it showed
    }

    // Each row begins with one click on the proceed button, and the action says what follows. step
    // is the page shown at the end and step1Runs the number of times the payment screen was asked
    // for.
    void cartPanelSteps_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("orderMode");
        QTest::addColumn<int>("step");  // 0 cart, 1 order
        QTest::addColumn<int>("step1Runs");
        QTest::newRow("proceed in order mode: order step") << "proceed" << true << 1 << 0;
        QTest::newRow("proceed outside order mode: checkout") << "proceed" << false << 0 << 1;
        // The first click only moves to the order step. The second, on the same button, asks for
        // payment, and the panel stays on the order step meanwhile.
        QTest::newRow("order step, proceed: checkout") << "proceed twice" << true << 1 << 1;
        QTest::newRow("back arrow: cart step") << "back" << true << 0 << 0;
        QTest::newRow("order mode off: cart step") << "order mode off" << true << 0 << 0;
        QTest::newRow("adding a product: cart step") << "add" << true << 0 << 0;
        // Unlike the three rows above it, a reset does not lead back to the cart step.
        QTest::newRow("reset keeps the order step") << "reset" << true << 1 << 0;
    }
    void cartPanelSteps() {
        QFETCH(QString, action);
        QFETCH(bool, orderMode);
        QFETCH(int, step);
        QFETCH(int, step1Runs);
        PosV2Controller* c = pos();
        categories(1);
        const ProductModel a = product("p-a", {100});
        c->addProductHandler(a, a.variationLines->first());
        int dialogs = 0;
        AccountModel fallback;
        fallback.id = QStringLiteral("acc-default");
        c->defaultCustomer.set(fallback);
        // Replaces the real payment screen with a counter, so a checkout is noticed without
        // opening a dialog that would wait for input.
        c->openPaymentScreen = [&dialogs] { ++dialogs; };
        // Set before the view is built, so the panel starts in the mode the row asks for. The
        // "order mode off" row changes it later, with the view already showing.
        c->isOrderMode.set(orderMode);
        PosLayout2LargeScreenView view(c, 4);
        view.resize(1366, 700);
        view.show();
        auto* steps = view.findChild<QStackedWidget*>(QStringLiteral("cartSteps"));
        auto* proceed = view.findChild<QPushButton*>(QStringLiteral("proceedButton"));
        QTest::mouseClick(proceed, Qt::LeftButton);
        if (action == QLatin1String("proceed twice")) QTest::mouseClick(proceed, Qt::LeftButton);
        if (action == QLatin1String("back"))
            QTest::mouseClick(view.findChild<QToolButton*>(QStringLiteral("orderBackArrow")), Qt::LeftButton);
        if (action == QLatin1String("order mode off")) c->isOrderMode.set(false);
        if (action == QLatin1String("add")) view.addFromGrid(0);
        if (action == QLatin1String("reset")) c->resetHandler();
        QTRY_COMPARE(steps->currentIndex(), step);
        QTRY_COMPARE(dialogs, step1Runs);
        // The title follows the order mode and not the step: it still reads "Order Items" after
        // the back arrow and changes to "Invoice Items" once the mode is off.
        QCOMPARE(textOf(&view, "cartTitle"),
                 c->isOrderMode.value() ? QStringLiteral("Order Items") : QStringLiteral("Invoice Items"));
    }

    // Page Down toggles the purchase cost on the wide views; the SKU field ignores Enter when empty.
    void wideKeys() {
        PosV2Controller* c = pos();
        categories(1);
        PosLayout2LargeScreenView view(c, 4, 3);
        view.resize(1366, 700);
        view.show();
        // Key events need a receiver, so the view takes the focus itself. The field below gets it
        // separately for the Enter check.
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_PageDown);
        QVERIFY(c->showPurchaseCost.value());
        QTest::keyClick(&view, Qt::Key_PageDown);
        QVERIFY(!c->showPurchaseCost.value());
        // Compared again after Enter in the empty field. An unchanged count, together with the
        // loading flag being down, shows that no lookup was started.
        const int before = skuLookups();
        auto* sku = view.findChild<QLineEdit*>(QStringLiteral("skuField"));
        sku->setFocus();
        QTest::keyClick(sku, Qt::Key_Return);
        QCOMPARE(skuLookups(), before);
        QVERIFY(!c->isLoading.value());
        // The order actions read "Update" while a saved order is edited; "&" shows as itself.
        auto* saveBill = view.findChild<QPushButton*>(QStringLiteral("orderSaveBill"));
        QCOMPARE(saveBill->text(), QStringLiteral("Save && Bill"));
        c->isEditingOrder.set(true);
        // Read directly after the flag is set, without a retry, so the button has to follow the
        // controller at once. text() returns the string with its doubled "&", not what is drawn.
        QCOMPARE(saveBill->text(), QStringLiteral("Update && Bill"));
        QCOMPARE(view.findChild<QPushButton*>(QStringLiteral("orderSave"))->text(), QStringLiteral("Update"));
        QCOMPARE(view.findChild<QPushButton*>(QStringLiteral("orderKotBill"))->text(), QStringLiteral("KOT && Bill"));
    }

    // The totals bar: "Apply" at a discount of exactly 0, else the amount; the total with its symbol.
    void totalsBar() {
        PosV2Controller* c = pos();
        const ProductModel a = product("p-a", {250});
        c->addProductHandler(a, a.variationLines->first());
        BottomTotalAea bar(c, {});
        bar.show();
        QCOMPARE(textOf(&bar, "discountChip"), QStringLiteral("Apply"));
        QCOMPARE(textOf(&bar, "subTotalValue"), QStringLiteral("250.00"));
        QCOMPARE(textOf(&bar, "grandTotalValue"), QStringLiteral("₹250.00 "));
        QCOMPARE(bar.height(), 120);
        // With type 1 the discount is an amount and not a share: 250 - 10 = 240, where ten percent
        // would have given 225.
        c->discountType.set(1);
        c->discountController.setText(QStringLiteral("10"));
        // Tells the bar that the discount inputs have changed, so that it works out its figures
        // again before they are read below.
        c->refreshTrigger.refresh();
        QTRY_COMPARE(textOf(&bar, "discountChip"), QStringLiteral("10.00"));
        QCOMPARE(textOf(&bar, "grandTotalValue"), QStringLiteral("₹240.00 "));
        BottomTotalAeaSmallScreen small(c, {});
        small.show();
        QCOMPARE(small.height(), 90);
    }

    // ---- the bill page ----

    void billPage() {
        PosV2Controller* c = pos();
        categories(1);
        PosLayout3SmallScreenView page(c);
        page.resize(700, 900);
        page.show();
        QCOMPARE(textOf(&page, "productsCount"), QString());
        QVERIFY(!page.findChild<QWidget*>(QStringLiteral("addMoreButton"))->isVisible());
        // Exactly one of each is visible on the empty page. Once there is a product, "scanToAdd"
        // disappears and "addMoreButton" is shown instead.
        QCOMPARE(visibleNamed(&page, "scanToAdd").size(), qsizetype(1));
        QCOMPARE(visibleNamed(&page, "addFromStock").size(), qsizetype(1));
        QCOMPARE(textOf(&page, "paymentCount"), QStringLiteral("Total(0)"));
        QCOMPARE(textOf(&page, "billNumber"), QStringLiteral("(auto)"));
        // Uses the same clock source as the override in scanPanel(), with no override active here,
        // so a new bill is expected to carry today's date.
        QCOMPARE(textOf(&page, "billDate"), timing::now().toString(QStringLiteral("dd MMM yyyy")));
        QVERIFY(page.findChild<QWidget*>(QStringLiteral("addCustomerBox"))->isVisible());
        const ProductModel a = product("p-a", {100});
        c->addProductHandler(a, a.variationLines->first());
        QTRY_COMPARE(textOf(&page, "productsCount"), QStringLiteral("(1)"));
        QTRY_VERIFY(page.findChild<QWidget*>(QStringLiteral("addMoreButton"))->isVisible());
        QTRY_COMPARE(visibleNamed(&page, "scanToAdd").size(), qsizetype(0));
        QTRY_VERIFY(page.findChild<QWidget*>(QStringLiteral("cartLine_0")));
        QCOMPARE(textOf(&page, "paymentCount"), QStringLiteral("Total(1)"));
        QCOMPARE(textOf(&page, "paymentTotal"), QStringLiteral("₹100.00 "));
        // The discount field takes digits with one point; an emptied field is "0.0" on Enter.
        page.findChild<QToolButton*>(QStringLiteral("discountToggle"))->click();
        auto* field = page.findChild<QLineEdit*>(QStringLiteral("discountField"));
        QTRY_VERIFY(field->isVisible());
        field->setFocus();
        // The typed keys replace whatever the field holds; without the selection they would be
        // added to it.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12.5.3a"));
        // The second point and the letter are refused one by one while the digits around them
        // stay, so "12.5.3a" ends as "12.53". The total follows while typing: 100 - 12.53 = 87.47.
        QCOMPARE(field->text(), QStringLiteral("12.53"));
        QTRY_COMPARE(textOf(&page, "paymentTotal"), QStringLiteral("₹87.47 "));
        field->clear();
        QTest::keyClick(field, Qt::Key_Return);
        // The replacement text is read from the controller, which the calculation uses, and not
        // from the field on the page.
        QCOMPARE(c->discountController.text.value(), QStringLiteral("0.0"));
    }

    // A saved sale being edited heads its page with its own number and date.
    void billHeaderOfAnEditedSale() {
        PosV2Controller* c = pos();
        c->isEditingSale.set(true);
        c->sale.invoiceNo = QStringLiteral("SA-1042");
        c->sale.saleDate = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
        const auto [number, date] = PosLayout3SmallScreenView::billNumberAndDate(c);
        QCOMPARE(number, QStringLiteral("SA-1042"));
        QCOMPARE(date, QStringLiteral("04 Mar 2026"));
        // The sale keeps its number and date here, so "(auto)" shows that the flag decides and not
        // whether a number is present.
        c->isEditingSale.set(false);
        QCOMPARE(PosLayout3SmallScreenView::billNumberAndDate(c).first, QStringLiteral("(auto)"));
    }

    // ---- the camera page ----

    void scanPanel() {
        // The SKUs are what the scripted server matches exactly, and the prices add up to the
        // final total: 100 + 100 + 50 = 250.
        catalogue = QJsonArray{productJson("p-a", {100}, {{"sku", "A-1"}}), productJson("p-b", {100}, {{"sku", "B-1"}}),
                               productJson("p-c", {50}, {{"sku", "C-1"}})};
        PosV2Controller* c = pos();
        // Only borrowed: the factory hands ownership on through the unique_ptr, so this pointer is
        // good for as long as the source's owner keeps it. It is filled when the factory runs.
        test::ScriptedScanSource* source = nullptr;
        // Has to be installed before ScanView is built, as the check on source directly after
        // show() expects the view to have asked for one by then.
        setBarcodeScanSourceFactory([&source] {
            auto s = std::make_unique<test::ScriptedScanSource>();
            source = s.get();
            return std::unique_ptr<BarcodeScanSource>(std::move(s));
        });
        int buzzes = 0;
        Haptics::setRecorder([&buzzes] { ++buzzes; });
        QDateTime clock = QDateTime(QDate(2026, 5, 1), QTime(9, 0));
        // The lambda refers to the local clock, so each later assignment to it is seen at the next
        // reading of the time. The test moves time forward itself and never has to sleep.
        timing::setNowOverride([&clock] { return clock; });
        ScanView view;
        view.resize(700, 900);
        view.show();
        QVERIFY(source);
        QCOMPARE(source->starts, 1);
        QCOMPARE(textOf(&view, "scanTotal"), QStringLiteral("Total(0): ₹0.00 "));
        // The split starts 60 / 40; a double tap on the bar folds the camera away and back.
        QTRY_VERIFY(view.splitter()->sizes().value(0) > 0);
        const QList<int> sizes = view.splitter()->sizes();
        // For an exact 60 / 40 split the two products are equal. Moving the bar by one pixel
        // changes their difference by 40 + 60 = 100, so the bound allows four pixels: 540 / 360
        // gives 0, and 544 / 356 gives 400.
        QVERIFY(qAbs(sizes[0] * 40 - sizes[1] * 60) <= 100 * 4);
        // A splitter numbers its handles by the widget that follows, so the bar between the first
        // two parts is handle 1. Handle 0 exists but is hidden.
        QTest::mouseDClick(view.splitter()->handle(1), Qt::LeftButton);
        QCOMPARE(view.splitter()->sizes().value(0), 0);
        QTest::mouseDClick(view.splitter()->handle(1), Qt::LeftButton);
        QVERIFY(view.splitter()->sizes().value(0) > 0);

        // An empty code: a vibration, no lookup.
        source->report({QString()});
        QCOMPARE(buzzes, 1);
        QCOMPARE(skuLookups(), 0);

        // While a lookup runs, a report does nothing at all.
        source->scan(QStringLiteral("A-1"));
        // Checked without a wait: the scan must raise the flag at once, because this flag is what
        // makes the next report be ignored.
        QVERIFY(c->isLoading.value());
        QCOMPARE(buzzes, 2);
        source->scan(QStringLiteral("B-1"));
        QCOMPARE(buzzes, 2);
        QTRY_VERIFY(!c->isLoading.value());
        // One lookup after everything has settled shows that B-1 was dropped and not kept for
        // later.
        QCOMPARE(skuLookups(), 1);
        QCOMPARE(c->cartLines.size(), qsizetype(1));

        // The same code held for five seconds (a report a second): still one line of 1.
        for (int second = 1; second <= 5; ++second) {
            // Every report comes 1000 ms after the one before and renews the guard, so the code is
            // never away long enough to count again, although the five seconds together are far
            // beyond the limit.
            clock = clock.addMSecs(1000);
            source->scan(QStringLiteral("A-1"));
            QTRY_VERIFY(!c->isLoading.value());
        }
        QCOMPARE(skuLookups(), 1);
        QCOMPARE(c->cartLines.size(), qsizetype(1));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::quantity), QStringLiteral("1.0"));
        // Out of the picture for 1.5 s, then shown again: a second one.
        clock = clock.addMSecs(1500);
        // The last report was at 9:00:05 and this one comes at 9:00:06.5. A gap of exactly 1500 ms
        // is already enough.
        source->scan(QStringLiteral("A-1"));
        QTRY_VERIFY(!c->isLoading.value());
        QTRY_COMPARE(c->cart.lineInput(0, &PosV2LineInputs::quantity), QStringLiteral("2.0"));
        // Takes the second A-1 off again, so that the closing total is 250 with a count of 3 and
        // not 350 with 4.
        c->cart.decrement(0);

        // Two more products: three lines, 250 in all.
        clock = clock.addMSecs(100);
        // 100 ms is enough this time because the guard holds back only a repeat of the same code.
        source->scan(QStringLiteral("B-1"));
        QTRY_COMPARE(c->cartLines.size(), qsizetype(2));
        // The next scan would be ignored while this lookup runs, and the third product would never
        // arrive, so the page has to be idle first.
        QTRY_VERIFY(!c->isLoading.value());
        clock = clock.addMSecs(100);
        source->scan(QStringLiteral("C-1"));
        QTRY_COMPARE(c->cartLines.size(), qsizetype(3));
        QTRY_COMPARE(textOf(&view, "scanTotal"), QStringLiteral("Total(3): ₹250.00 "));
        // Exactly one widget for the third line, so the list neither missed the last change nor
        // built the line twice.
        QCOMPARE(view.findChildren<QWidget*>(QStringLiteral("cartLine_2")).size(), qsizetype(1));
    }

    // The gap is measured from the last report, accepted or refused. The report at 2400 comes only
    // 1400 ms after the refused one at 1000, so it is refused as well; measured from the accepted
    // one at 0 it would have passed. The last case, 2600 to 4100, is exactly 1500 ms and is
    // accepted, so the limit itself counts as long enough.
    void repeatGuard() {
        ScanRepeatGuard guard;
        const QDateTime t0(QDate(2026, 1, 1), QTime(0, 0));
        QVERIFY(guard.accept(QStringLiteral("X"), t0));
        QVERIFY(!guard.accept(QStringLiteral("X"), t0.addMSecs(1000)));
        QVERIFY(!guard.accept(QStringLiteral("X"), t0.addMSecs(2400)));  // renewed at 1000
        QVERIFY(guard.accept(QStringLiteral("Y"), t0.addMSecs(2500)));
        QVERIFY(guard.accept(QStringLiteral("X"), t0.addMSecs(2600)));  // another code came between
        QVERIFY(guard.accept(QStringLiteral("X"), t0.addMSecs(4100)));  // 1.5 s out of the picture
    }

    // ---- the grid builds only the cards in view ----

    void gridBuildsCardsInView() {
        // Declared before the scroll area, so it is destroyed after the grid, whose tile factory
        // refers to this list instead of copying it.
        QList<ProductModel> many;
        for (int i = 0; i < 5000; ++i) many << product(QStringLiteral("p-%1").arg(i), {10.0 + i});
        QScrollArea scroll;
        scroll.setWidgetResizable(true);
        auto* grid = new StaggeredGrid(4, 10, 10);
        scroll.setWidget(grid);
        scroll.resize(900, 700);
        scroll.show();
        // Before the window is exposed nothing need be painted, and the first measurement would
        // then say little about drawing the cards.
        QVERIFY(QTest::qWaitForWindowExposed(&scroll));
        int made = 0;
        QElapsedTimer timer;
        timer.start();
        // Called with the timer already running, so the measured time covers laying out 5000 tiles
        // as well as building the visible ones. The second function gives a tile's height without
        // building the card, which lets the whole height be known in advance.
        grid->setTileFactory(
            int(many.size()),
            [&many, &made](int i) {
                ++made;
                return new ProductCard(many.at(i), false);
            },
            [](int) { return ProductCard::heightOf(false); });
        // repaint() draws at once instead of queueing an update, so the work is finished before
        // the time is read.
        scroll.repaint();
        const double firstPaint = double(timer.nsecsElapsed()) / 1e6;
        // 5000 cards in four columns are 1250 rows, and at 180 each they make 225000 pixels. The
        // spacing between rows comes on top, hence the strict comparison. The scroll bar can reach
        // every card only if the grid takes its full height.
        QTRY_VERIFY(grid->height() > 5000 / 4 * 180);
        // 700 high plus half a view each way: a few rows of four, never thousands.
        QVERIFY2(grid->builtTileCount() > 0 && grid->builtTileCount() <= 4 * 8,
                 qPrintable(QString::number(grid->builtTileCount())));
        QVERIFY(grid->builtTile(0));
        // Scrolling far builds the cards there and drops the first ones.
        timer.restart();
        double worst = 0;
        // Twenty steps of 600 go down 12000 pixels. Each step is a little less than the height of
        // the view, so every step brings in new rows and passes over none.
        for (int step = 1; step <= 20; ++step) {
            QElapsedTimer frame;
            frame.start();
            scroll.verticalScrollBar()->setValue(step * 600);
            scroll.repaint();
            // Keeps the slowest step and not the average, since a single long frame is what a user
            // would notice as a jerk.
            worst = std::max(worst, double(frame.nsecsElapsed()) / 1e6);
        }
        // Retried, because tiles that have left the view may be dropped a little later than the
        // paint itself.
        QTRY_VERIFY(!grid->builtTile(0));
        QVERIFY(grid->builtTileCount() <= 4 * 8);
        // Down to the end of the scrolling about 13000 pixels were in reach, some 73 rows or 290
        // cards. The bound leaves room for a few to be built twice, but not for building cards far
        // from the view.
        QVERIFY(made < 400);
        // A failed check above returns from the test, so the two timings are recorded only for a
        // run in which the grid behaved as expected.
        KEMORA_BENCH_ROW("pos_v2.grid_5000_first_paint", firstPaint, 16, "ms");
        KEMORA_BENCH_ROW("pos_v2.grid_5000_scroll_frame", worst, 16, "ms");
    }
};

// The class with Q_OBJECT is defined in this source and not in a header, so the generated moc code
// has to be included at the end, after the full definition.
KEMORA_TEST_MAIN(TestPosV2Layouts)
}  // namespace tst_pos_v2_layouts
#include "tst_pos_v2_layouts.moc"
