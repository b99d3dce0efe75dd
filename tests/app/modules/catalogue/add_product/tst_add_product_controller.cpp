// The product form's controller against a real HTTP server, without a window: the save's checks in
// order, the new product's SKU and its body, the edit's PATCH on a copy, a retry after a failure,
// the opening-stock panel, combo parts, the name translation, images, tags and badges.
#include "app/modules/catalogue/add_product/controllers/add_product_controller.h"
#include "app/modules/catalogue/add_product/widgets/product_form_parts.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/picture_picker.h"
#include "app/platform/registry.h"
#include "app/platform/translator.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/service_answer.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace tst_add_product_controller {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Path prefix shared by the routes set on the test server and by the lookups in sent. It ends in a
// slash, while init gives the application the same prefix without one, so the two have to be
// changed together.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// One object serves the category list route, the choice made in fill and the saved records below,
// so the category has the same id wherever it turns up.
QJsonObject categoryJson() {
    return {{"_id", "cat-1"}, {"name", "Groceries"}};
}
QJsonObject unitJson() {
    return {{"_id", "unit-kg"}, {"name", "Kilogram"}, {"shortName", "Kg"}};
}

// A translator that records what it was asked and answers as told.
class FakeTranslator : public Translator {
public:
    bool isAvailable() const override { return true; }
    QCoro::Task<std::optional<QString>> translate(QString text, QString source, QString target) override {
        // The three arguments are joined into one string, so a single comparison checks the text
        // and also that source and target were not swapped. "Tea" from en to ar would be recorded
        // as "Tea|en|ar".
        asked << text + QLatin1Char('|') + source + QLatin1Char('|') + target;
        const SessionState* s = SessionState::current();
        // The loading flag is read while the request is under way. It is off again by the time the
        // awaited translate returns, so the test could not see it from outside.
        loadingWhileAsked = s && s->isLoading.value();
        co_return answer;
    }
    QStringList asked;
    // Set by the test before each call. An unset answer plays the failed translation, a set one
    // the successful translation.
    std::optional<QString> answer;
    bool loadingWhileAsked = false;
};

// Hands back a fixture picture file, as the gallery would after re-encoding.
class FixturePicker : public PicturePicker {
public:
    explicit FixturePicker(QString path) : m_path(std::move(path)) {}
    QCoro::Task<PictureResult> pick(PictureRequest request) override {
        requests << request;
        // The file is run through preparePictureFiles with the caller's request instead of being
        // handed back directly, so the form receives a result made by the application's own
        // preparation code.
        co_return co_await preparePictureFiles({m_path}, request);
    }
    QList<PictureRequest> requests;

private:
    QString m_path;
};

// Builds a combo part through ProductModel::fromJson, so the tests use a product decoded from JSON
// like a server record. Without a rate the taxScheme key is left out altogether, and withLines =
// false leaves out variationLines. The tests for a part without tax and for an unavailable product
// rely on those keys being absent.
ProductModel component(const char* id, const char* name, double cost, double mrp, double sale,
                       std::optional<double> rate, bool withLines = true, bool variable = false) {
    QJsonObject p{{"_id", id}, {"name", name}, {"isVariable", variable}};
    if (withLines) {
        // The line id is derived from the product id: "c-1" gives "c-1-l1", which comboItemTax
        // expects to find on the added part.
        QJsonArray lines{QJsonObject{{"_id", QString(QString::fromLatin1(id) + "-l1")},
                                     {"purchasePriceExc", cost},
                                     {"mrpInc", mrp},
                                     {"salePriceInc", sale}}};
        // A variable product gets a second line that has a cost but no prices. With two lines to
        // choose from, the entry row cannot settle on one by itself.
        if (variable)
            lines.append(QJsonObject{{"_id", QString(QString::fromLatin1(id) + "-l2")}, {"purchasePriceExc", cost}});
        p.insert("variationLines", lines);
    }
    if (rate) p.insert("taxScheme", QJsonObject{{"_id", "tax"}, {"name", "Tax"}, {"value", *rate}});
    return ProductModel::fromJson(p);
}

}  // namespace

// Runs the form controller end to end. Each test gets a new server with the standard answers and a
// signed-in session, obtains the form from the registry, works its text inputs and handlers as the
// widgets would, awaits the handler and then judges the result by the requests the server
// recorded, the toasts shown and the form's own state. The session has to exist before the form is
// opened, and the form has to finish loading before it is filled.
class TestAddProductController : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Points to the controller that signIn puts in the registry. After a registry reset it must be
    // set again through signIn before anything uses it, as saveChecksInOrder does.
    UserstateController* session = nullptr;

    // The session: business "biz-1" in `country`, locations "loc-1" (current) and "loc-2".
    void signIn(const QString& country = QStringLiteral("India")) {
        // Has to run before the form is opened: the form asks for its SKU with the id of the
        // selected location and for the tax schemes with the business's country, both taken from
        // this session.
        session = Registry::instance().put<UserstateController>();
        UserModel user;
        user.admin = true;
        user.business = QStringLiteral("biz-1");
        session->user.set(user);
        BusinessModel business;
        business.id = QStringLiteral("biz-1");
        // A null country leaves the business's country unset instead of storing a null string in
        // it.
        if (!country.isNull()) business.country = country;
        session->business.set(business);
        LocationModel main, annex;
        main.id = QStringLiteral("loc-1");
        main.name = QStringLiteral("Main Store");
        annex.id = QStringLiteral("loc-2");
        annex.name = QStringLiteral("Annex");
        session->allLocations.assign({main, annex});
        // "loc-1" is the current location, so a line that ends up with "loc-2" either had it
        // chosen or brought it along from the server. The location tests depend on that
        // difference.
        session->selectedLocation.set(main);
    }

    // Registered as an opener that pushes the form itself does, with the route's arguments.
    AddProductController* openForm(const QVariant& arguments = {}) {
        // Only the recipe is registered here; the find below is what builds the form. The
        // arguments are captured by value because the factory stays registered after this call,
        // when the caller's temporary is gone.
        Registry::instance().lazyPut<AddProductController>([arguments]() -> Controller* {
            auto* form = new AddProductController;
            // The arguments are set inside the factory, so the registry receives a form that
            // already has them. Set after find they could come too late for the opening code that
            // chooses between a new product and an edit.
            form->openingArguments = arguments;
            return form;
        });
        return Registry::instance().find<AddProductController>();
    }

    // Opens the form for a new product and returns it once its lists have arrived, or null on a
    // timeout. It returns null instead of using QVERIFY, which cannot leave a function that
    // returns a value, so callers check the pointer themselves.
    AddProductController* newForm() {
        AddProductController* form = openForm();
        // The counts match the two tax schemes and the one brand that init serves. Changing those
        // lists there without changing the numbers here makes each test that calls newForm fail.
        if (!test::waitUntil(
                [&] { return !form->isLoading() && form->taxSchemes.size() == 2 && form->brands.size() == 1; }))
            return nullptr;
        return form;
    }

    // Everything a new product needs to pass the checks.
    static void fill(AddProductController* form) {
        // Only the name, unit and category are missing after loading. The SKU has come from the
        // server, and the untouched price inputs pass the checks, as the row "India, neither"
        // shows. A test that wants one of these three different must change it after calling fill.
        form->nameController.setText(QStringLiteral("Rice 5kg"));
        form->setUnit(UnitModel::fromJson(unitJson()));
        form->setCategory(CategoryModel::fromJson(categoryJson()));
    }

    // Takes the path without the API prefix and returns the matching requests recorded since init.
    // A test that saves twice therefore sees both requests, oldest first.
    QList<test::RecordedRequest> sent(const QByteArray& method, const QString& path) const {
        return server->requestsTo(kApi + path, method);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so request
    // counts start from zero in every row.
    void init() {
        server = std::make_unique<test::TestServer>();
        // The address comes from the server just started, so it must be set after the server
        // exists and before a form sends its first request.
        installation::setApiBaseUrl(server->baseUrl().toString() + "/api/v1");
        // The SKU is served as the number 1042 and shown in the input as the text "1042". The scan
        // tests use that text to recognise an untouched SKU.
        server->on(kApi + "product/sku", ScriptedAnswer::json(ok(1042)), "GET");
        server->on(kApi + "brand",
                   ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "brand-1"}, {"name", "Leafy"}}})), "GET");
        server->on(
            kApi + "tax",
            ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "tax-5"}, {"name", "GST 5%"}, {"value", 5}},
                                               QJsonObject{{"_id", "tax-18"}, {"name", "GST 18%"}, {"value", 18}}})),
            "GET");
        server->on(kApi + "category", ScriptedAnswer::json(ok(QJsonArray{categoryJson()})), "GET");
        // The default answer to a save is success. A test that needs a failure registers the same
        // path and method again, which replaces this answer.
        server->on(kApi + "product", ScriptedAnswer::json(ok(QJsonObject{{"_id", "p-new"}})), "POST");
        signIn();
    }
    // Runs after a failed test too, so nothing installed by one test reaches the next. The
    // registry is emptied first, while the settings and the server its controllers work with still
    // exist; the server goes last.
    void cleanup() {
        Registry::instance().reset();
        Translator::install(nullptr);
        PicturePicker::install(nullptr);
        installation::reset();
        server.reset();
    }

    // The checks run in order; the first that fails is the one error toast and nothing is sent.
    void saveChecksInOrder_data() {
        // Several rows contain two faults on purpose. The message they expect belongs to the
        // earlier check, which is how the table proves the order: name and SKU, then prices
        // present, numbers, unit and inputs, category, and finally the tax pair.
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("change");  // what differs from a complete product
        QTest::addColumn<QString>("message");     // empty: saved
        const QString tax =
            QStringLiteral("Enter Both HSN/SAC Code and Tax Scheme To Enable Tax or Leave Both Empty To Disable Tax");
        QTest::newRow("no name, no unit")
            << "India" << QStringList{"no name", "no unit"} << "Name and SKU are required";
        QTest::newRow("no SKU") << "India" << QStringList{"no sku"} << "Name and SKU are required";
        // The category is missing as well, but the price message is expected: the prices are
        // checked before the category.
        QTest::newRow("no purchase price, no category")
            << "India" << QStringList{"no purchase", "no category"} << "Purchase Price,Sale Price and MRP are required";
        QTest::newRow("no MRP") << "India" << QStringList{"no mrp"} << "Purchase Price,Sale Price and MRP are required";
        QTest::newRow("no sale price") << "India" << QStringList{"no sale"}
                                       << "Purchase Price,Sale Price and MRP are required";
        // A lone point is not empty, so it gets past the check for required prices and is caught
        // only by the number check after it. The number filter lets it through while typing, as
        // numberFilter shows.
        QTest::newRow("a lone point as price") << "India" << QStringList{"point sale"} << "Sale Price must be a number";
        // The missing unit would give another message, so this row also places the number check on
        // the opening stock before the check for required fields.
        QTest::newRow("a lone point as opening stock")
            << "India" << QStringList{"point stock", "no unit"} << "Opening Stock must be a number";
        QTest::newRow("no unit, no category")
            << "India" << QStringList{"no unit", "no category"} << "Please fill in all the required fields";
        // Here each field is filled in and only the validation hook reports a failure. It gives
        // the same message as a missing unit.
        QTest::newRow("a failing input") << "India" << QStringList{"inputs fail"}
                                         << "Please fill in all the required fields";
        // An HSN code without a scheme would fail the tax check in India. The category message
        // shows that the category is checked first.
        QTest::newRow("no category, HSN only")
            << "India" << QStringList{"no category", "hsn"} << "Category is required";
        QTest::newRow("India, HSN only") << "India" << QStringList{"hsn"} << tax;
        QTest::newRow("India, scheme only") << "India" << QStringList{"scheme"} << tax;
        // A business without a country is held to the same tax pair rule as one in India.
        QTest::newRow("no country, HSN only") << "" << QStringList{"hsn"} << tax;
        QTest::newRow("India, both") << "India" << QStringList{"hsn", "scheme"} << "";
        QTest::newRow("India, neither") << "India" << QStringList{} << "";
        // The same input that fails for India is saved here, so the pair rule depends on the
        // business's country.
        QTest::newRow("Oman, HSN only") << "Oman" << QStringList{"hsn"} << "";
    }
    void saveChecksInOrder() {
        QFETCH(QString, country);
        QFETCH(QStringList, change);
        QFETCH(QString, message);
        // init has already signed in with India. The registry is emptied and the session built
        // again, because the row's country must be in place before the form opens.
        Registry::instance().reset();
        signIn(country);
        AddProductController* form = newForm();
        QVERIFY(form);
        fill(form);
        // The changes come after fill, which would otherwise put the name, unit and category back.
        if (change.contains("no name")) form->nameController.setText({});
        if (change.contains("no sku")) form->skuController.setText({});
        if (change.contains("no purchase")) form->purchasePriceController.setText({});
        if (change.contains("no mrp")) form->mrpController.setText({});
        if (change.contains("no sale")) form->salePriceController.setText({});
        if (change.contains("point sale")) form->salePriceController.setText(".");
        if (change.contains("point stock")) form->openingStockController.setText(".");
        // An empty model stands for a field in which nothing is chosen; the same goes for the
        // category below.
        if (change.contains("no unit")) form->setUnit(UnitModel{});
        if (change.contains("no category")) form->setCategory(CategoryModel{});
        if (change.contains("inputs fail")) form->validateInputs = [] { return false; };
        if (change.contains("hsn")) form->taxIdController.setText("1006");
        if (change.contains("scheme")) form->onSelectTaxScheme("tax-5");
        test::ToastRecorder toasts;
        const bool saved = test::await(form->saveHandler());
        QCOMPARE(saved, message.isEmpty());
        // The server's count is checked besides the return value, so a save that reports failure
        // but has already sent the product is caught.
        QCOMPARE(sent("POST", "product").size(), message.isEmpty() ? 1 : 0);
        if (message.isEmpty()) {
            QCOMPARE(toasts.messages(), QStringList{"Product saved successfully"});
        } else {
            // The whole list is compared, so a second toast from a later check would fail the row.
            QCOMPARE(toasts.messages(), QStringList{message});
            QCOMPARE(toasts.toasts.first().type, AlertType::error);
        }
    }

    // A new product: the SKU of the current location, one line with the three prices and the
    // opening stock, the texts as typed, and the keys of the product record.
    void newProductBodyIsTheRecord() {
        AddProductController* form = newForm();
        QVERIFY(form);
        const auto skuAsked = sent("GET", "product/sku");
        QCOMPARE(skuAsked.size(), 1);
        QCOMPARE(skuAsked.first().query.queryItemValue("id"), QStringLiteral("loc-1"));
        QCOMPARE(form->skuController.text(), QStringLiteral("1042"));
        QCOMPARE(sent("GET", "tax").first().query.queryItemValue("country"), QStringLiteral("India"));
        fill(form);
        // The blanks around the name and before the description are deliberate, as is the Arabic
        // second name: the comparison with the golden record covers how each of them is sent.
        form->nameController.setText(QStringLiteral("  Rice 5kg "));
        form->name2Controller.setText(QStringLiteral("أرز"));
        form->descriptionController.setText(QStringLiteral(" Long grain"));
        form->purchasePriceController.setText("100");
        form->mrpController.setText("150.5");
        form->salePriceController.setText("140");
        form->openingStockController.setText("12");
        form->taxIdController.setText("1006");
        form->onSelectTaxScheme("tax-5");
        form->setBrand("brand-1");
        form->setSalePriceTaxType("Exclusive");
        // The tag, unlike the name, loses its blanks when it is added: " rice " becomes "rice".
        form->tagController.setText(" rice ");
        form->addTagHandler();
        QVERIFY(test::await(form->saveHandler()));
        const QJsonObject body = sent("POST", "product").first().json().toObject();
        // Every key of the product record, written as the record writes it (unset ones as null).
        QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") +
                   QStringLiteral("/tests/app/modules/catalogue/add_product/golden/new_product.json"));
        // The path starts with KEMORA_SOURCE_DIR. If the variable is not set when the test runs,
        // the record is not found and the test stops here.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject golden = QJsonDocument::fromJson(file.readAll()).object();
        // Contents that are not a JSON object come out as an empty object. Stopping here tells a
        // broken golden record from a wrong request body.
        QVERIFY(!golden.isEmpty());
        // Prints the body that was sent, so that a mismatch can be read key by key and the golden
        // record brought up to date after an intended change.
        if (body != golden) qWarning().noquote() << QJsonDocument(body).toJson();
        // The whole objects are compared, so an extra key in the body fails the test just as a
        // missing one does.
        QCOMPARE(body, golden);
    }

    // A failed save leaves the form as it was; the retry sends the corrected prices.
    void retryAfterAFailureSendsWhatIsTypedNow() {
        AddProductController* form = newForm();
        QVERIFY(form);
        fill(form);
        form->purchasePriceController.setText("100");
        // Replaces the success answer from init, so the first save reaches the server and fails
        // there, not in the form's own checks.
        server->on(kApi + "product",
                   ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Server busy"}}, 500), "POST");
        test::ToastRecorder toasts;
        QVERIFY(!test::await(form->saveHandler()));
        QVERIFY(toasts.messages().contains("Server busy"));
        // The line built from the inputs for the request must not stay in the product after a
        // failure. If it did, the retry would find a line already there and could send the old
        // price of 100, or two lines.
        QVERIFY(form->product().variationLines->isEmpty());
        form->purchasePriceController.setText("90");
        form->openingStockController.setText("4");
        server->on(kApi + "product", ScriptedAnswer::json(ok(QJsonObject{{"_id", "p-new"}})), "POST");
        QVERIFY(test::await(form->saveHandler()));
        const auto posts = sent("POST", "product");
        // Both attempts are recorded. The last one is the retry, which must carry the price 90 and
        // the stock 4 typed after the failure.
        QCOMPARE(posts.size(), 2);
        const QJsonArray lines = posts.last().json()["variationLines"].toArray();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first()["purchasePriceExc"].toDouble(), 90.0);
        QCOMPARE(lines.first()["openingStock"].toDouble(), 4.0);
    }

    // An edit sends PATCH "product/<id>" with its lines as they came (prices are not read); an
    // edit abandoned after changes leaves the caller's record as it was.
    void editPatchesACopy() {
        const QJsonObject record{{"_id", "p-1"},
                                 {"name", "Tea"},
                                 {"sku", "SKU-9"},
                                 {"isStockManaged", true},
                                 {"isEnabled", true},
                                 {"openingStock", 5},
                                 {"category", categoryJson()},
                                 {"unit", unitJson()},
                                 {"tags", QJsonArray{"hot"}},
                                 {"variationLines", QJsonArray{QJsonObject{{"_id", "l-1"},
                                                                           {"location", "loc-1"},
                                                                           {"openingStock", 5},
                                                                           {"purchasePriceExc", 80},
                                                                           {"mrpInc", 130},
                                                                           {"salePriceInc", 120}}}}};
        // Kept apart from record for two uses: to show that the abandoned edit changed nothing,
        // and to build the expected lines of the patch. Those lines go through
        // ProductVariationModel first, so they are written the way the model writes them.
        const QJsonObject before = record;
        server->on(kApi + "product/p-1", ScriptedAnswer::json(ok(record)), "PATCH");

        // The product to edit is the second route argument; the first is left empty. With a record
        // there the form opens as an edit instead of a new product.
        AddProductController* form = openForm(QVariantList{QVariant(), record});
        QVERIFY(test::waitUntil([&] { return !form->isLoading() && form->taxSchemes.size() == 2; }));
        QVERIFY(form->isEdit());
        // A saved product keeps its own SKU, so an edit must not ask the server for a new one.
        QVERIFY(sent("GET", "product/sku").isEmpty());
        // Whole numbers are shown with one decimal: 80 in the record becomes "80.0" in the input.
        QCOMPARE(form->purchasePriceController.text(), QStringLiteral("80.0"));
        QCOMPARE(form->openingStockController.text(), QStringLiteral("5.0"));
        // Abandoned: switches, tags and lines changed, then the form closes without saving.
        form->updateProduct([](ProductModel& p) { p.isFeatured = true; });
        form->addTagHandler();
        form->addOpeningStockLine();
        // Takes the abandoned form out of the registry, so that the next openForm builds a new one
        // from the same record instead of returning this one with its changes.
        Registry::instance().remove<AddProductController>(true);
        QCOMPARE(record, before);

        form = openForm(QVariantList{QVariant(), record});
        QVERIFY(test::waitUntil([&] { return !form->isLoading() && form->taxSchemes.size() == 2; }));
        // The price inputs are read-only and not required here; an emptied one changes nothing.
        form->purchasePriceController.setText({});
        form->nameController.setText("Green Tea");
        test::ToastRecorder toasts;
        QVERIFY(test::await(form->saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{"Product Updated successfully"});
        const auto patches = sent("PATCH", "product/p-1");
        // One patch in total also proves that the abandoned form sent nothing.
        QCOMPARE(patches.size(), 1);
        const QJsonObject body = patches.first().json().toObject();
        QCOMPARE(body["name"].toString(), QStringLiteral("Green Tea"));
        // The lines go back as they came: the emptied price input is not read.
        QCOMPARE(body["variationLines"].toArray(),
                 QJsonArray{
                     ProductVariationModel::fromJson(before["variationLines"].toArray().first().toObject()).toJson()});
        // After a successful save the form's own product holds the new name too, not only the
        // request.
        QCOMPARE(form->product().name.value_or(QString()), QStringLiteral("Green Tea"));
    }

    // Closing the panel keeps the finished new lines and every saved line; the stock input shows
    // their sum.
    void openingStockPanelKeepsFinishedAndSavedLines_data() {
        QTest::addColumn<QList<double>>("newStocks");    // new lines, with their opening stock
        QTest::addColumn<QList<double>>("savedStocks");  // lines that came from the server
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("total");
        // Both new lines have stock, so both stay, and the input shows 3 + 2.5 = 5.5.
        QTest::newRow("3 and 2.5") << QList<double>{3, 2.5} << QList<double>{} << 2 << "5.5";
        QTest::newRow("none") << QList<double>{} << QList<double>{} << 0 << "0.0";
        // The new line without stock counts as unfinished and is dropped, which leaves one line
        // and a total of 4.0.
        QTest::newRow("a new line left at 0") << QList<double>{0, 4} << QList<double>{} << 1 << "4.0";
        // A saved line stays even at 0. Dropping it would take a line the server already has out
        // of the next save.
        QTest::newRow("a saved line at 0") << QList<double>{} << QList<double>{0} << 1 << "0.0";
        // Both rules at once: the saved lines with 0 and 2 stay and the new line with 0 goes, so
        // two lines are left with a total of 2.0.
        QTest::newRow("saved 0 and 2, new 0") << QList<double>{0} << QList<double>{0, 2} << 2 << "2.0";
    }
    void openingStockPanelKeepsFinishedAndSavedLines() {
        QFETCH(QList<double>, newStocks);
        QFETCH(QList<double>, savedStocks);
        QFETCH(int, kept);
        QFETCH(QString, total);
        QJsonArray saved;
        // Saved lines are given an id here. The lines added in the panel have none, and that is
        // how the check further down tells the two kinds apart.
        for (int i = 0; i < savedStocks.size(); ++i)
            saved.append(QJsonObject{
                {"_id", QString("l-%1").arg(i)}, {"location", "loc-1"}, {"openingStock", savedStocks.at(i)}});
        QJsonObject record{{"_id", "p-1"},
                           {"name", "Tea"},
                           {"sku", "S"},
                           {"isStockManaged", true},
                           {"category", categoryJson()},
                           {"unit", unitJson()},
                           {"variationLines", saved}};
        server->on(kApi + "product/p-1", ScriptedAnswer::json(ok(record)), "PATCH");
        // Without saved lines the form opens for a new product, with them as an edit of the
        // record.
        AddProductController* form = savedStocks.isEmpty() ? newForm() : openForm(QVariantList{QVariant(), record});
        QVERIFY(form);
        QVERIFY(test::waitUntil([&] { return !form->isLoading(); }));
        form->purchasePriceController.setText("10");
        for (double stock : newStocks) {
            form->addOpeningStockLine();
            // A new line goes to the end of the list, so its index is the size minus one. The
            // setters below address a line by that index.
            const int at = int(form->product().variationLines->size()) - 1;
            form->setOpeningStockLineLocation(at, "loc-2");
            form->setOpeningStockLineValue(at, "openingStock", QString::number(stock));
            form->setOpeningStockLineValue(at, "mrpInc", "abc");  // no number: the line keeps its value
        }
        form->openingStockDataSaveHandler();
        QCOMPARE(form->product().variationLines->size(), kept);
        QCOMPARE(form->openingStockController.text(), total);
        // The new lines were given "abc" as their MRP and must still hold 0. The fallback of -1
        // makes an unset value fail instead of passing as 0.
        for (const ProductVariationModel& line : *form->product().variationLines)
            if (!line.id) QCOMPARE(line.mrpInc.value_or(-1), 0.0);
        // The rest concerns the patch of a saved product, so rows for a new product end here.
        if (savedStocks.isEmpty()) return;
        // The saved lines survive the save as well.
        fill(form);
        QVERIFY(test::await(form->saveHandler()));
        QCOMPARE(sent("PATCH", "product/p-1").first().json()["variationLines"].toArray().size(), kept);
    }

    // Opening stock is sent with the location it was entered for: the current one (loc-1) unless the
    // line chose another; a saved line keeps its own.
    void openingStockCarriesItsLocation_data() {
        QTest::addColumn<QStringList>("newLines");    // the location chosen on each new line ("" none)
        QTest::addColumn<QStringList>("savedLines");  // the locations of lines that came from the server
        QTest::addColumn<QStringList>("expected");    // the lines' locations in the body
        // The panel is never opened in this row. The save makes a single line from the price and
        // stock inputs and gives it the current location.
        QTest::newRow("no opening stock lines: the one line made")
            << QStringList{} << QStringList{} << QStringList{"loc-1"};
        // The first line keeps the location it was created with, the second takes the one chosen,
        // and the body lists them in the order they were added.
        QTest::newRow("a line chosen, a line not")
            << QStringList{"", "loc-2"} << QStringList{} << QStringList{"loc-1", "loc-2"};
        // The saved line comes first and keeps "loc-2", although the current location is "loc-1".
        // The new line follows with the current one.
        QTest::newRow("an edit's new line") << QStringList{""} << QStringList{"loc-2"} << QStringList{"loc-2", "loc-1"};
    }
    void openingStockCarriesItsLocation() {
        QFETCH(QStringList, newLines);
        QFETCH(QStringList, savedLines);
        QFETCH(QStringList, expected);
        QJsonArray saved;
        for (int i = 0; i < savedLines.size(); ++i)
            saved.append(
                QJsonObject{{"_id", QString("l-%1").arg(i)}, {"location", savedLines.at(i)}, {"openingStock", 5}});
        QJsonObject record{{"_id", "p-1"},
                           {"name", "Tea"},
                           {"sku", "S"},
                           {"isStockManaged", true},
                           {"category", categoryJson()},
                           {"unit", unitJson()},
                           {"variationLines", saved}};
        server->on(kApi + "product/p-1", ScriptedAnswer::json(ok(record)), "PATCH");
        AddProductController* form = savedLines.isEmpty() ? newForm() : openForm(QVariantList{QVariant(), record});
        QVERIFY(form);
        QVERIFY(test::waitUntil([&] { return !form->isLoading(); }));
        fill(form);
        form->purchasePriceController.setText("10");
        // This value matters only for the row without panel lines. In the other rows closing the
        // panel puts the sum of the lines in its place, for example 10 + 10 = 20 for two new
        // lines.
        form->openingStockController.setText("55.5");
        for (const QString& chosen : newLines) {
            form->addOpeningStockLine();
            const int at = int(form->product().variationLines->size()) - 1;
            // The line shows where it stands before anything is chosen.
            QCOMPARE(form->product().variationLines->at(at).location.value_or(QString()), QStringLiteral("loc-1"));
            if (!chosen.isEmpty()) form->setOpeningStockLineLocation(at, chosen);
            // The stock has to be above 0, or closing the panel would drop the line as unfinished
            // and its location would never reach the body.
            form->setOpeningStockLineValue(at, "openingStock", "10");
            for (const char* price : {"purchasePriceExc", "mrpInc", "salePriceInc"})
                form->setOpeningStockLineValue(at, price, "20");
        }
        // The panel's closing step runs only when lines were added, so the first row saves
        // directly from the inputs.
        if (!newLines.isEmpty()) form->openingStockDataSaveHandler();
        QVERIFY(test::await(form->saveHandler()));
        const auto posted = savedLines.isEmpty() ? sent("POST", "product") : sent("PATCH", "product/p-1");
        QCOMPARE(posted.size(), 1);
        QStringList locations;
        // A location that is missing or not a string is listed as "<null>", so a failed comparison
        // shows it plainly instead of as a blank entry.
        for (const QJsonValue& line : posted.first().json()["variationLines"].toArray())
            locations << line["location"].toString(QStringLiteral("<null>"));
        QCOMPARE(locations, expected);
    }

    void comboItemTax_data() {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("rate");  // negative: no tax scheme
        QTest::addColumn<double>("tax");
        // 200 * 18 / 100 = 36. The tax is worked out on the purchase price, not on the MRP of 300
        // or the sale price of 250 that the test also passes.
        QTest::newRow("18 % of 200") << 200.0 << 18.0 << 36.0;
        // 99.9 * 5 / 100 = 4.995. The third decimal is expected, so the value must not be rounded
        // to two places.
        QTest::newRow("5 % of 99.9") << 99.9 << 5.0 << 4.995;
        // The test turns the negative rate into a part without a tax scheme. Its tax must then be
        // set to 0, not left unset, since an unset one would be read as -1.
        QTest::newRow("no scheme") << 200.0 << -1.0 << 0.0;
    }
    void comboItemTax() {
        QFETCH(double, cost);
        QFETCH(double, rate);
        QFETCH(double, tax);
        AddProductController* form = newForm();
        QVERIFY(form);
        QCOMPARE(form->staticProductLine.quantity.text(), QStringLiteral("1"));
        form->selectProductHandler(
            component("c-1", "Cup", cost, 300, 250, rate < 0 ? std::nullopt : std::optional(rate)), 1);
        QCOMPARE(form->staticProductLine.productName.text(), QStringLiteral("Cup"));
        // The quantity is 2 but the expected tax stays that of one unit: 36 for a cost of 200 at
        // 18 %, not 72.
        form->staticProductLine.quantity.setText("2");
        form->addProductHandler();
        QCOMPARE(form->comboLines.size(), 1);
        const ComboLine& line = form->comboLines.at(0);
        QCOMPARE(line.itemTax.value_or(-1), tax);
        QCOMPARE(line.quantity.value_or(-1), 2.0);
        QCOMPARE(line.unitMrp.value_or(-1), 300.0);
        QCOMPARE(line.unitPrice.value_or(-1), 250.0);
        QCOMPARE(line.purchasePriceExc.value_or(-1), cost);
        // The product has a single line, and the part refers to that line by its id as well as
        // carrying its prices.
        QCOMPARE(line.variationId->id.value_or(QString()), QStringLiteral("c-1-l1"));
        // Adding a part empties the entry row: the product is gone and the quantity reads "0", not
        // the "1" it had when the form opened.
        QCOMPARE(form->staticProductLine.quantity.text(), QStringLiteral("0"));
        QVERIFY(!form->staticProductLine.product());
    }

    // The entry row refuses what cannot be a part, and removing line 2 of 3 keeps 1 and 3.
    void comboEntryRow() {
        AddProductController* form = newForm();
        QVERIFY(form);
        test::ToastRecorder toasts;
        // A product with several variations is refused as a whole, so the row must stay empty and
        // the add that follows has nothing to work with.
        form->selectProductHandler(component("v-1", "Shirt", 100, 200, 180, 5, true, true), 1);
        QCOMPARE(toasts.messages(), QStringList{"Please Select a variation for Shirt 2"});
        QVERIFY(!form->staticProductLine.product());
        form->addProductHandler();
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please select a product"));
        // This product has no variation lines at all, so there is no price or line id a part could
        // be made from.
        form->selectProductHandler(component("n-1", "Ghost", 0, 0, 0, std::nullopt, false), 1);
        QCOMPARE(toasts.messages().last(), QStringLiteral("This product is not available"));
        form->selectProductHandler(component("c-1", "Cup", 10, 20, 18, 5), 1);
        // The lone point is refused when the part is added, after the product itself was accepted.
        // The count of 0 below covers this attempt and the earlier ones.
        form->staticProductLine.quantity.setText(".");
        form->addProductHandler();
        QCOMPARE(toasts.messages().last(), QStringLiteral("Qty must be a number"));
        QCOMPARE(form->comboLines.size(), 0);
        for (const char* name : {"One", "Two", "Three"}) {
            form->selectProductHandler(component(name, name, 10, 20, 18, 5), 1);
            form->addProductHandler();
        }
        // The index counts from zero, so 1 removes the second part, "Two".
        form->removeProduct(1);
        QCOMPARE(form->comboLines.size(), 2);
        QCOMPARE(form->comboLines.at(0).productName.value_or(QString()), QStringLiteral("One"));
        QCOMPARE(form->comboLines.at(1).productName.value_or(QString()), QStringLiteral("Three"));
    }

    // A saved combo keeps its parts as they came, one whose product has no lines included.
    void savedComboPartsAreKept() {
        // The nested product has only an id and a name, as for a part that can no longer be looked
        // up. Its price is found only in the part itself, so rebuilding the part from the product
        // would lose it.
        const QJsonObject gone{{"product", QJsonObject{{"_id", "c-gone"}, {"name", "Old Lid"}}},
                               {"quantity", 1},
                               {"unitMrp", 5},
                               {"productName", "Old Lid"}};
        const QJsonObject cup{{"product", QJsonObject{{"_id", "c-cup"}, {"name", "Cup"}}},
                              {"quantity", 2},
                              {"unit_price", 18},
                              {"productName", "Cup"}};
        const QJsonObject record{{"_id", "p-combo"},
                                 {"name", "Cup Set"},
                                 {"sku", "SET-1"},
                                 {"isCombo", true},
                                 {"category", categoryJson()},
                                 {"unit", unitJson()},
                                 {"comboLines", QJsonArray{gone, cup}}};
        server->on(kApi + "product/p-combo", ScriptedAnswer::json(ok(record)), "PATCH");
        test::ToastRecorder toasts;
        AddProductController* form = openForm(QVariantList{QVariant(), record});
        QVERIFY(test::waitUntil([&] { return !form->isLoading(); }));
        QCOMPARE(form->comboLines.size(), 2);
        // This is the message the entry row gives for a product without lines. Loading saved parts
        // must not trigger it, or a combo could not be opened without an error.
        QVERIFY(!toasts.messages().contains("This product is not available"));
        // Nothing is filled in before saving: the record brings its name, SKU, category and unit,
        // and an edit does not require the price inputs.
        QVERIFY(test::await(form->saveHandler()));
        const QJsonArray parts = sent("PATCH", "product/p-combo").first().json()["comboLines"].toArray();
        // Both parts are sent, in the order of the record, so index 0 below is the part whose
        // product has no lines.
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0)["product"]["_id"].toString(), QStringLiteral("c-gone"));
        QCOMPARE(parts.at(0)["unitMrp"].toDouble(), 5.0);
        QCOMPARE(parts.at(1)["quantity"].toDouble(), 2.0);
    }

    void translationText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sent");
        // The results fit two steps: each character that is no ASCII letter becomes a blank, then
        // each pair of blanks becomes one. "Rice 5kg" first has two blanks before "kg" and ends
        // with one; the closing bracket leaves the blank at the end, which is not trimmed.
        QTest::newRow("digits and brackets") << "Rice 5kg (Red)"
                                             << "Rice kg Red ";
        // "1-2" turns into three blanks. One pair shrinks to a single blank and the third is left
        // over, so two blanks remain between A and B.
        QTest::newRow("a run of three blanks is shortened") << "A1-2B"
                                                            << "A  B";
        QTest::newRow("letters only") << "Tea"
                                      << "Tea";
        QTest::newRow("accents are no ASCII letters") << "Café"
                                                      << "Caf ";
    }
    void translationText() {
        QFETCH(QString, name);
        QFETCH(QString, sent);
        QCOMPARE(AddProductController::translationText(name), sent);
    }

    // The text goes out from English to Arabic under the loading dialog; a failure keeps the second
    // name and says so.
    void translateFillsTheSecondName() {
        auto fake = std::make_unique<FakeTranslator>();
        // Ownership moves to Translator in the next line. The plain pointer is kept so that the
        // test can still set answers and read what was asked; it is valid until cleanup installs
        // another translator.
        FakeTranslator* translator = fake.get();
        Translator::install(std::move(fake));
        AddProductController* form = newForm();
        QVERIFY(form);
        form->nameController.setText("Rice 5kg (Red)");
        form->name2Controller.setText("before");
        translator->answer = std::nullopt;
        test::ToastRecorder toasts;
        test::await(form->translate());
        QCOMPARE(translator->asked, QStringList{"Rice kg Red |en|ar"});
        QVERIFY(translator->loadingWhileAsked);
        // Checked after the failed translation as well as after the successful one below, because
        // a loading dialog left open would block the form.
        QVERIFY(!session->isLoading());
        QCOMPARE(form->name2Controller.text(), QStringLiteral("before"));
        QCOMPARE(toasts.messages(), QStringList{AddProductController::translationFailedText()});
        QCOMPARE(toasts.toasts.first().type, AlertType::error);
        // Clears the error of the first attempt, so the last check proves that a success shows no
        // toast of its own.
        toasts.clear();
        translator->answer = QStringLiteral("أرز أحمر");
        test::await(form->translate());
        QCOMPARE(form->name2Controller.text(), QStringLiteral("أرز أحمر"));
        QVERIFY(!session->isLoading());
        QVERIFY(toasts.toasts.isEmpty());
    }

    // Without a translation service nothing is asked.
    void noServiceNoTranslation() {
        installation::setTranslateUrl({});
        QVERIFY(!Translator::instance().isAvailable());
        installation::setTranslateUrl("http://198.51.100.7/translate");  // plain http to another machine
        QVERIFY(!Translator::instance().isAvailable());
        // The test server runs on this machine, so its address is accepted where the one before it
        // is not.
        installation::setTranslateUrl(server->baseUrl().toString() + "/translate");
        QVERIFY(Translator::instance().isAvailable());
        server->on("/translate", ScriptedAnswer::json(QJsonObject{{"translatedText", "شاي"}}), "POST");
        const auto answer = test::await(Translator::instance().translate("Tea", "en", "ar"));
        QCOMPARE(answer.value_or(QString()), QStringLiteral("شاي"));
        const QJsonObject asked = server->requestsTo("/translate").first().json().toObject();
        // The whole request body is compared, so an additional field would fail too. The extra
        // parentheses keep the commas inside the braces from being read as separate macro
        // arguments.
        QCOMPARE(asked, (QJsonObject{{"q", "Tea"}, {"source", "en"}, {"target", "ar"}, {"format", "text"}}));
    }

    // A confirmed pick goes up as "theFile" with {"folder":"products"}; a refused one adds nothing.
    void imageUpload_data() {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("stored") << true << true << QStringList{"https://files.invalid/p/1.jpg"} << QStringList{};
        // Refused: the server's reason, not the operation's own text beside it.
        QTest::newRow("success false") << false << true << QStringList{} << QStringList{"Too big"};
        // Declining the question is not an error: nothing is uploaded, no image is added and no
        // toast appears.
        QTest::newRow("not confirmed") << true << false << QStringList{} << QStringList{};
    }
    void imageUpload() {
        QFETCH(bool, accepted);
        QFETCH(bool, confirmed);
        QFETCH(QStringList, images);
        QFETCH(QStringList, toasts);
        QTemporaryDir dir;
        // The fixture is written as a PNG, so JPEG data in the upload can only come from
        // re-encoding on the way.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString file = dir.filePath("fixture.png");
        QVERIFY(picture.save(file));
        auto picker = std::make_unique<FixturePicker>(file);
        // The picker is handed over in the next line. This pointer lets the test read the recorded
        // requests afterwards.
        FixturePicker* fixture = picker.get();
        PicturePicker::install(std::move(picker));
        QStringList asked;
        AddProductController* form = newForm();
        // Stands in for the dialog: it notes the question and gives the row's answer. The question
        // is recorded through a reference to a local list, so it must not be asked after the test
        // has returned.
        form->confirm = [&asked, confirmed](QString message) -> QCoro::Task<bool> {
            asked << message;
            co_return confirmed;
        };
        server->on(kApi + "files",
                   ScriptedAnswer::json(accepted ? ok(QJsonObject{{"path", "https://files.invalid/p/1.jpg"}})
                                                 : QJsonObject{{"success", false}, {"response", "Too big"}}),
                   "POST");
        QVERIFY(form);
        test::ToastRecorder recorder;
        test::await(form->pickProductImages());
        QCOMPARE(fixture->requests.size(), 1);
        // The form asks the picker for quality 70. An unset quality would be read as 0 and fail.
        QCOMPARE(fixture->requests.first().quality.value_or(0), 70);
        QCOMPARE(asked, QStringList{"Are you sure want this\n   image uploaded ?"});
        // Holds in the unconfirmed row too: the picked picture is kept in the form before the
        // question is answered, and only the upload depends on the answer.
        QVERIFY(!form->imagePath().isEmpty());
        // Waits until the server has the upload. Without confirmation the expected count is 0,
        // which is true at once, so that row goes on without waiting.
        QVERIFY(test::waitUntil([&] { return sent("POST", "files").size() == (confirmed ? 1 : 0); }));
        if (confirmed) {
            const test::RecordedRequest upload = sent("POST", "files").first();
            QVERIFY(upload.header("content-type").startsWith("multipart/form-data"));
            QVERIFY(upload.body.contains("name=\"theFile\""));
            QVERIFY(upload.body.contains("name=\"data\"\r\n\r\n{\"folder\":\"products\"}"));
            QVERIFY(upload.body.contains("\xFF\xD8\xFF"));  // the picture went up re-encoded as JPEG
            // The server records the request before the form has dealt with the answer, so the
            // image list or the toast may arrive a little later. Both are awaited together.
            QVERIFY(test::waitUntil([&] { return form->product().images == images && recorder.messages() == toasts; }));
        }
        // Repeated outside the wait so that the unconfirmed row is checked as well.
        QCOMPARE(form->product().images, images);
        QCOMPARE(recorder.messages(), toasts);
    }

    void uploadWithoutAPicture() {
        AddProductController* form = newForm();
        QVERIFY(form);
        test::ToastRecorder toasts;
        // Calls the upload directly, without a picture having been picked. The form must stop with
        // a message before anything reaches the server.
        test::await(form->imageUploadHandler());
        QCOMPARE(toasts.messages(), QStringList{"Please Select Image First"});
        QVERIFY(sent("POST", "files").isEmpty());
    }

    // Images go by address (the first equal one); tags and badges by index; inputs are trimmed.
    void imagesTagsAndBadges() {
        AddProductController* form = newForm();
        QVERIFY(form);
        form->updateProduct([](ProductModel& p) { p.images = {"a.jpg", "b.jpg", "a.jpg"}; });
        // The address occurs twice. Only the first one goes, so the later "a.jpg" stays behind
        // "b.jpg".
        form->productImageRemoveHandler("a.jpg");
        QCOMPARE(form->product().images, (QStringList{"b.jpg", "a.jpg"}));
        form->productImageRemoveHandler("none.jpg");
        QCOMPARE(form->product().images, (QStringList{"b.jpg", "a.jpg"}));
        // The three inputs give the tags "new", "" and "new": blanks are trimmed, an empty input
        // is added like any other and a repeated tag is not merged. The input is emptied after
        // each.
        for (const char* t : {" new ", "", "new"}) {
            form->tagController.setText(t);
            form->addTagHandler();
            QCOMPARE(form->tagController.text(), QString());
        }
        form->badgeController.setText("Sale");
        form->addBadgesHandler();
        form->badgeController.setText("Hot");
        form->addBadgesHandler();
        QCOMPARE(form->product().tags, (QStringList{"new", "", "new"}));
        // Index 1 is the empty tag. Removing by index is what keeps both equal "new" tags, which a
        // removal by text could not tell apart.
        form->removeTagsHandler(1);
        form->removeBadgesHandler(0);
        // Only one badge is left, so index 5 is out of range. The call must leave the list alone.
        form->removeBadgesHandler(5);
        QCOMPARE(form->product().tags, (QStringList{"new", "new"}));
        QCOMPARE(form->product().badges, QStringList{"Hot"});
    }

    // The scanned code replaces the SKU; an empty scan or "-1" changes nothing.
    void scanIntoSku_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("sku");
        QTest::newRow("a code") << "8901234567890"
                                << "8901234567890";
        QTest::newRow("nothing") << ""
                                 << "1042";
        QTest::newRow("minus one") << "-1"
                                   << "1042";
    }
    void scanIntoSku() {
        QFETCH(QString, code);
        QFETCH(QString, sku);
        AddProductController* form = newForm();
        // Replaces the scanner with a coroutine that returns the row's code at once.
        form->scanBarcode = [code]() -> QCoro::Task<QString> { co_return code; };
        QVERIFY(form);
        test::ToastRecorder toasts;
        test::await(form->scanBarcodeSku());
        QCOMPARE(form->skuController.text(), sku);
        // The SKU equals the code only in the row with a real code, so the success toast is
        // expected there and no toast in the other two.
        QCOMPARE(toasts.messages(), sku == code ? QStringList{"Success"} : QStringList{});
    }

    // Variation types: the same type twice is listed twice; the tick without a choice adds nothing.
    void variationTypes() {
        AddProductController* form = newForm();
        QVERIFY(form);
        VariationModel colour =
            VariationModel::fromJson(QJsonObject{{"_id", "v-1"}, {"name", "Colour"}, {"isFixed", true}});
        for (int i = 0; i < 2; ++i) {
            form->variationController.setText("Col");
            // The choice is made by the selection, not by the typed "Col". The add that follows
            // takes the chosen type.
            form->selectVariationItem(colour);
            form->addVariationItem();
            QCOMPARE(form->variationController.text(), QString());
            // Adding clears the choice along with the text, so the second round has to select the
            // type again before it can add it.
            QVERIFY(!form->selectedVariation().id);
        }
        form->variationController.setText("xyz");
        // The text "xyz" was typed but nothing was selected. The input is cleared all the same,
        // and the count below stays at 2.
        form->addVariationItem();
        QCOMPARE(form->variationController.text(), QString());
        QCOMPARE(form->product().variations->size(), 2);
        // Removal is by index. With the same type listed twice, removing by id could take out
        // both.
        form->removeVariationLine(0);
        QCOMPARE(form->product().variations->size(), 1);
    }

    // The price filter keeps the leading number; a typed character that breaks it is refused.
    void numberFilter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("kept");
        // The number ends at the first character that does not fit. The 4 after the letter is lost
        // too, instead of being joined on to make 12.34.
        QTest::newRow("pasted 12.3a4") << ""
                                       << "12.3a4"
                                       << "12.3";
        QTest::newRow("pasted 1.2.3") << ""
                                      << "1.2.3"
                                      << "1.2";
        QTest::newRow("pasted 7.5kg") << ""
                                      << "7.5kg"
                                      << "7.5";
        // The leading number of "1a2" would be "1". The text from before the keystroke is kept
        // instead, so a mistyped letter does not cost the user the digits behind it.
        QTest::newRow("typed letter") << "12"
                                      << "1a2"
                                      << "12";
        QTest::newRow("typed second point") << "1.5"
                                            << "1.5."
                                            << "1.5";
        QTest::newRow("typed digit") << "1.5"
                                     << "1.56"
                                     << "1.56";
        // A point has to be allowed as the start of a number such as .5, so the filter keeps it.
        // The save is what refuses it if nothing follows.
        QTest::newRow("lone point") << ""
                                    << "."
                                    << ".";
    }
    void numberFilter() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, kept);
        QCOMPARE(add_product::numberFilter(before, after), kept);
    }
};

// The test class is declared in a .cpp with Q_OBJECT, so the .moc include below must stay: it
// brings in the meta-object code through which Qt Test finds the slots.
KEMORA_TEST_MAIN(TestAddProductController)
}  // namespace tst_add_product_controller

#include "tst_add_product_controller.moc"
