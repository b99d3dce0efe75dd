// Product, category, inventory, tax and search calls against the loopback server: each
// operation's request and, for every kind of answer, its result and the toasts in order.
#include "app/data/api/services/category_services.h"
#include "app/data/api/services/inventory_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/search_services.h"
#include "app/data/api/services/tax_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_product_stock_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Every operation of the catalogue and stock area, class by class, named by hand.
const QMap<QString, QStringList> kOperations{
    {"ProductServices",
     {"ProductServices.searchProducts", "ProductServices.searchProductsV2", "ProductServices.getProducts",
      "ProductServices.getProductData", "ProductServices.getSku", "ProductServices.getBrands",
      "ProductServices.postBrand", "ProductServices.editBrand", "ProductServices.getVariation",
      "ProductServices.postVariation", "ProductServices.updateVariation", "ProductServices.getUnits",
      "ProductServices.postNewProduct", "ProductServices.patchProduct", "ProductServices.deleteProduct",
      "ProductServices.updateVariationItem", "ProductServices.productImageUpload", "ProductServices.importProducts",
      "ProductServices.searchProductVariations"}},
    {"CategoryServices",
     {"CategoryServices.getCategory", "CategoryServices.getCategoryDetails", "CategoryServices.postNewCategory",
      "CategoryServices.updateCategory", "CategoryServices.deleteCategory", "CategoryServices.categoryImageUpload",
      "CategoryServices.importCategory"}},
    {"InventoryServices",
     {"InventoryServices.getAllPriceGroup", "InventoryServices.addPriceGroup", "InventoryServices.updatePriceGroup",
      "InventoryServices.deletePriceGroup", "InventoryServices.getStockAdjustmentVouchers",
      "InventoryServices.getStockAdjustmentVoucherById", "InventoryServices.postStockAdjustmentVoucher",
      "InventoryServices.patchStockAdjustmentVoucher", "InventoryServices.deleteStockAdjustmentVoucher",
      "InventoryServices.getStockJournalVouchers", "InventoryServices.getStockJournalVoucherById",
      "InventoryServices.postStockJournalVoucher", "InventoryServices.patchStockJournalVoucher",
      "InventoryServices.deleteStockJournalVoucher"}},
    {"TaxServices", {"TaxServices.getTaxSchemes"}},
    {"SearchServices", {"SearchServices.getSearchResult"}},
};

// The list rows in operations() all answer with these two records. They differ in both "_id" and
// "name", so a swapped or doubled entry can be told apart.
const QJsonArray kTwo{QJsonObject{{"_id", "a"}, {"name", "A"}}, QJsonObject{{"_id", "b"}, {"name", "B"}}};
// A single record with an id and a name, used by the model rows that are not image uploads.
const QJsonObject kOne{{"_id", "r1"}, {"name", "One"}};
// Must stay below kTwo: globals of one file are initialised from top to bottom, so placed above it
// "docs" would copy an array that is not yet built. "totalDocs" is 2 because kTwo holds two
// records; change the two together.
const QJsonObject kPage{{"totalDocs", 2}, {"totalPages", 1}, {"docs", kTwo}};
// The stored-file answer of both image uploads. edgeAnswers() sends it again without "success", to
// show that a complete file record alone is not enough.
const QJsonObject kMedia{{"_id", "m1"}, {"name", "pic.png"}, {"path", "products/pic.png"}};

// This one text feeds both sides of a row: recordOf turns it into the argument of the call and
// sentOf into the expected body. An edit here therefore moves the input and the expectation
// together.
const QString kProduct = R"({"_id":"p1","name":"Tea","isVariable":false})";
// The id is left unset here, and the expected body below has no "id" key at all, not an empty one.
const BrandEntry kBrandEntry{.name = "Acme"};
const QString kBrand = R"({"name":"Acme"})";
// Same brand with an id. The edit goes to the plain "brand" path, so the body is the only place
// where the server learns which brand is meant.
const BrandEntry kBrandEditEntry{.name = "Acme", .id = QStringLiteral("b1")};
const QString kBrandEdit = R"({"name":"Acme","id":"b1"})";
// Serves the create and the update row alike. Both use the plain "variation" path, so the "_id" is
// not expected in the address of the update.
const QString kVariation = R"({"_id":"v1","name":"Size","values":["S","M"]})";
// The price form sends the prices as typed, as text.
const VariationPriceUpdate kPrices{.mrpInc = "10", .salePriceInc = "9", .priceGroupLines = {}};
// Written out by hand, not derived with sentOf, so it pins the exact shape: the id joins the
// prices in the body although it is also in the path, "10" and "9" stay strings, and an empty line
// list is sent as [] and not dropped.
const QString kVariationItem = R"({"id":"pv1","mrpInc":"10","salePriceInc":"9","priceGroupLines":[]})";
const QString kCategory = R"({"_id":"c1","name":"Drinks"})";
// Deleting a category names it only in the body, under "_id", with the plain "category" path.
// Deleting a product differs: its id is in the path and in the body, under "id".
const QString kCategoryDelete = R"({"_id":"c1"})";
const QString kPriceGroup = R"({"_id":"g1","name":"Wholesale"})";
// Read as PhysicalStockVoucher and as StockJournalVoucherModel. Each row passes it through sentOf
// with its own type, so the expected bodies follow the model used and need not be equal.
const QString kVoucher = R"({"_id":"sv1","voucherNo":"PS-1","adjustmentLines":[]})";
const QString kSearch = R"({"type":"All","query":"tea"})";

// Gives the upload tests a real file on disk. The first call creates it and later calls return the
// same path, so building or running many rows writes it once.
QString sample() {
    static QString path;
    if (path.isEmpty()) {
        // Static because QTemporaryDir deletes its directory when destroyed. As a plain local it
        // would take the file away at the end of this block, before any upload could read it.
        static QTemporaryDir dir;
        path = dir.filePath("sheet.csv");
        // The QFile is destroyed at the end of this block, which flushes and closes it, so the
        // content is on disk before the path is handed out.
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write("name\nTea\n");
    }
    return path;
}

// Builds the table that table() walks. A row holds the name, the call, the expected method, path,
// query and body, the way the result is read, the failure text and the answer's payload. The calls
// are lambdas, so building the list sends nothing. Rows are found by position from a list built
// anew each time, so the order must not vary between calls. Several rows expect "loc%201" without
// passing a location: that value comes from the fixture's session.
QList<Op> operations() {
    using P = ProductServices;
    using C = CategoryServices;
    using I = InventoryServices;
    // Short name for the rows that have no failure text of their own.
    const FailText none = FailText::none();
    // The lambda below captures this by value. It runs after operations() has returned, so a
    // reference would point at a destroyed local.
    QueryParams v2;
    // The search value holds "&" and "=" on purpose. It must arrive as a%26b%3Dc; sent bare, it
    // would split into search=a and a second key b=c. The expected query also keeps the order of
    // these add calls.
    v2.add("pageNo", "1").add("limit", "10").add("search", "a&b=c");
    QueryParams info;
    // The blank shows that the value is escaped: "loc 1" becomes loc%201 in the query.
    info.add("location", "loc 1");
    // Rows that end in .on or .uploads spell out Op, since a bare brace list has no members to
    // call. An .on entry gives the expected text and toasts for one kind of answer. Ids with
    // special characters test the path: deleteProduct("p/1") must ask for product/p%2F1, as a bare
    // slash would add a path segment, while the body keeps "p/1". The voucher lists take limit,
    // location, page but send the page first: ("10", "l1", "0") becomes
    // pageNo=0&limit=10&location=l1.
    return {
        // Blanks around the search text go; no "sku" or "category" when empty; location last.
        {"ProductServices.searchProducts", [] { return text(P::searchProducts("  tea & milk ")); }, "GET",
         "product/search", "search=tea%20%26%20milk&location=loc%201", "", Result::list, none, kTwo},
        {"ProductServices.searchProductsV2", [v2] { return text(P::searchProductsV2(v2)); }, "GET", "product/search/v2",
         "pageNo=1&limit=10&search=a%26b%3Dc", "", Result::page, none, kPage},
        {"ProductServices.getProducts", [] { return text(P::getProducts()); }, "GET", "product", "", "", Result::list,
         none, kTwo},
        {"ProductServices.getProductData", [info] { return text(P::getProductData("p1", info)); }, "GET",
         "product/info/p1", "location=loc%201", "", Result::model, none, kOne},
        // A refusal is no code: the server's reason is shown.
        Op{"ProductServices.getSku", [] { return text(P::getSku("loc 1")); }, "GET", "product/sku", "id=loc%201", "",
           Result::raw, FailText::always("Sku Fetching Failed"), 1042}
            .on(Answer::failed, {"-", {err(kNotDone)}}),
        {"ProductServices.getBrands", [] { return text(P::getBrands()); }, "GET", "brand", "", "", Result::list, none,
         kTwo},
        {"ProductServices.postBrand", [] { return text(P::postBrand(kBrandEntry)); }, "POST", "brand", "", kBrand,
         Result::model, FailText::always("Brand Creating Failed"), kOne},
        {"ProductServices.editBrand", [] { return text(P::editBrand(kBrandEditEntry)); }, "PATCH", "brand", "",
         kBrandEdit, Result::model, FailText::always("Brand Update Failed"), kOne},
        {"ProductServices.getVariation", [] { return text(P::getVariation()); }, "GET", "variation", "", "",
         Result::list, none, kTwo},
        {"ProductServices.postVariation",
         [] { return text(P::postVariation(recordOf<VariationModel>(kVariation))); },
         "POST",
         "variation",
         "",
         sentOf<VariationModel>(kVariation),
         Result::flagSuccess,
         FailText::onNoAnswer("Variation Creating Failed"),
         {}},
        {"ProductServices.updateVariation",
         [] { return text(P::updateVariation(recordOf<VariationModel>(kVariation))); },
         "PATCH",
         "variation",
         "",
         sentOf<VariationModel>(kVariation),
         Result::flagSuccess,
         FailText::onNoAnswer("Variation Update Failed"),
         {}},
        {"ProductServices.getUnits", [] { return text(P::getUnits(" kg ")); }, "GET", "unit", "search=kg", "",
         Result::list, none, kTwo},
        {"ProductServices.postNewProduct",
         [] { return text(P::postNewProduct(recordOf<ProductModel>(kProduct))); },
         "POST",
         "product",
         "",
         sentOf<ProductModel>(kProduct),
         Result::flagAnswer,
         none,
         {}},
        {"ProductServices.patchProduct",
         [] { return text(P::patchProduct(recordOf<ProductModel>(kProduct), "p1")); },
         "PATCH",
         "product/p1",
         "",
         sentOf<ProductModel>(kProduct),
         Result::flagAnswer,
         none,
         {}},
        {"ProductServices.deleteProduct",
         [] { return text(P::deleteProduct("p/1")); },
         "DELETE",
         "product/p%2F1",
         "",
         R"({"id":"p/1"})",
         Result::flagSuccess,
         FailText::onNoAnswer("Product Delete Failed"),
         {}},
        Op{"ProductServices.updateVariationItem",
           [] { return text(P::updateVariationItem("pv1", kPrices)); },
           "PATCH",
           "product/variation/update/pv1",
           "",
           kVariationItem,
           Result::flagAnswer,
           none,
           {}}
            .on(Answer::none, {"-", {err(kClientFailed)}})
            .on(Answer::refused, {"-", {err(kServerRefused)}})
            .on(Answer::failed, {"-", {err(kNotDone)}}),
        Op{"ProductServices.productImageUpload", [] { return text(P::productImageUpload(sample())); }, "POST", "files",
           "", "", Result::model, none, kMedia}
            .uploads("theFile", R"({"folder":"products"})"),
        Op{"ProductServices.importProducts",
           [] { return text(P::importProducts(sample())); },
           "POST",
           "product/import",
           "",
           "",
           Result::flagSuccess,
           none,
           {}}
            .uploads("theCsv", R"({"locations":["loc 1"]})"),
        {"ProductServices.searchProductVariations", [] { return text(P::searchProductVariations("p1")); }, "GET",
         "product/variation/search", "search=&availablity=inStock&location=loc%201&productId=p1", "", Result::list,
         none, kTwo},

        {"CategoryServices.getCategory", [] { return text(C::getCategory()); }, "GET", "category", "", "", Result::list,
         none, kTwo},
        {"CategoryServices.getCategoryDetails", [] { return text(C::getCategoryDetails("c1")); }, "GET", "category/c1",
         "", "", Result::model, none, kOne},
        {"CategoryServices.postNewCategory",
         [] { return text(C::postNewCategory(recordOf<CategoryModel>(kCategory))); },
         "POST",
         "category",
         "",
         sentOf<CategoryModel>(kCategory),
         Result::flagAnswer,
         FailText::always("Category Creating Failed"),
         {}},
        {"CategoryServices.updateCategory",
         [] { return text(C::updateCategory(recordOf<CategoryModel>(kCategory))); },
         "PATCH",
         "category",
         "",
         sentOf<CategoryModel>(kCategory),
         Result::flagAnswer,
         FailText::always("Category Update Failed"),
         {}},
        {"CategoryServices.deleteCategory",
         [] { return text(C::deleteCategory("c1")); },
         "DELETE",
         "category",
         "",
         kCategoryDelete,
         Result::flagAnswer,
         FailText::always("Category Deletef Failed"),
         {}},
        Op{"CategoryServices.categoryImageUpload", [] { return text(C::categoryImageUpload(sample())); }, "POST",
           "files", "", "", Result::model, FailText::always("Update Failed"), kMedia}
            .uploads("theFile", R"({"folder":"product_category"})"),
        Op{"CategoryServices.importCategory",
           [] { return text(C::importCategory(sample())); },
           "POST",
           "category/import",
           "",
           "",
           Result::flagNotRefused,
           FailText::always("Category Import Failed"),
           {}}
            .uploads("theCsv", "")
            .on(Answer::none, {"false", {err(kClientFailed)}})
            .on(Answer::refused, {"false", {err(kServerRefused)}}),

        {"InventoryServices.getAllPriceGroup", [] { return text(I::getAllPriceGroup()); }, "GET",
         "inventory/price-groups/get/all", "", "", Result::list, none, kTwo},
        {"InventoryServices.addPriceGroup",
         [] { return text(I::addPriceGroup(recordOf<PriceGroupModel>(kPriceGroup))); },
         "POST",
         "inventory/price-groups/create",
         "",
         sentOf<PriceGroupModel>(kPriceGroup),
         Result::flagAnswer,
         none,
         {}},
        {"InventoryServices.updatePriceGroup",
         [] { return text(I::updatePriceGroup("g1", recordOf<PriceGroupModel>(kPriceGroup))); },
         "PATCH",
         "inventory/price-groups/update/g1",
         "",
         sentOf<PriceGroupModel>(kPriceGroup),
         Result::flagAnswer,
         none,
         {}},
        {"InventoryServices.deletePriceGroup",
         [] { return text(I::deletePriceGroup("g1")); },
         "DELETE",
         "inventory/price-groups/delete/g1",
         "",
         "",
         Result::flagAnswer,
         FailText::always("Price Group Delete Failed"),
         {}},
        {"InventoryServices.getStockAdjustmentVouchers",
         [] { return text(I::getStockAdjustmentVouchers("10", "l1", "0")); }, "GET",
         "inventory/physical-stock-voucher/get/all", "pageNo=0&limit=10&location=l1", "", Result::page, none, kPage},
        {"InventoryServices.getStockAdjustmentVoucherById",
         [] { return text(I::getStockAdjustmentVoucherById("sv 1")); }, "GET",
         "inventory/physical-stock-voucher/get/sv%201", "", "", Result::model, none, kOne},
        {"InventoryServices.postStockAdjustmentVoucher",
         [] { return text(I::postStockAdjustmentVoucher(recordOf<PhysicalStockVoucher>(kVoucher))); },
         "POST",
         "inventory/physical-stock-voucher/create",
         "",
         sentOf<PhysicalStockVoucher>(kVoucher),
         Result::flagAnswer,
         none,
         {}},
        {"InventoryServices.patchStockAdjustmentVoucher",
         [] { return text(I::patchStockAdjustmentVoucher(recordOf<PhysicalStockVoucher>(kVoucher), "sv1")); },
         "PATCH",
         "inventory/physical-stock-voucher/update/sv1",
         "",
         sentOf<PhysicalStockVoucher>(kVoucher),
         Result::flagAnswer,
         none,
         {}},
        // The deletion is announced only when the server confirms it; a refusal says the server's text.
        Op{"InventoryServices.deleteStockAdjustmentVoucher",
           [] { return text(I::deleteStockAdjustmentVoucher("sv1")); },
           "DELETE",
           "inventory/physical-stock-voucher/delete/sv1",
           "",
           "",
           Result::flagSuccess,
           none,
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}})
            .on(Answer::ok, {"true", {ok("Voucher Has Been Deleted")}}),
        {"InventoryServices.getStockJournalVouchers", [] { return text(I::getStockJournalVouchers("25", "l1", "2")); },
         "GET", "inventory/stock-journal/get/all", "pageNo=2&limit=25&location=l1", "", Result::page, none, kPage},
        {"InventoryServices.getStockJournalVoucherById", [] { return text(I::getStockJournalVoucherById("sj1")); },
         "GET", "inventory/stock-journal/get/sj1", "", "", Result::model, none, kOne},
        {"InventoryServices.postStockJournalVoucher",
         [] { return text(I::postStockJournalVoucher(recordOf<StockJournalVoucherModel>(kVoucher))); },
         "POST",
         "inventory/stock-journal/create",
         "",
         sentOf<StockJournalVoucherModel>(kVoucher),
         Result::flagAnswer,
         none,
         {}},
        {"InventoryServices.patchStockJournalVoucher",
         [] { return text(I::patchStockJournalVoucher(recordOf<StockJournalVoucherModel>(kVoucher), "sj1")); },
         "PATCH",
         "inventory/stock-journal/update/sj1",
         "",
         sentOf<StockJournalVoucherModel>(kVoucher),
         Result::flagAnswer,
         none,
         {}},
        Op{"InventoryServices.deleteStockJournalVoucher",
           [] { return text(I::deleteStockJournalVoucher("sj1")); },
           "DELETE",
           "inventory/stock-journal/delete/sj1",
           "",
           "",
           Result::flagSuccess,
           none,
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}})
            .on(Answer::ok, {"true", {ok("Voucher Has Been Deleted")}}),

        {"TaxServices.getTaxSchemes", [] { return text(TaxServices::getTaxSchemes()); }, "GET", "tax", "country=India",
         "", Result::list, FailText::always("Tax Schemes Fetching Failed"), kTwo},
        {"SearchServices.getSearchResult",
         [] { return text(SearchServices::getSearchResult({.type = "All", .query = "tea"})); }, "POST", "search", "",
         kSearch, Result::model, none, kOne},
    };
}

// Calls that need an id, each given an empty one, with the text expected back: "-" where a record,
// list or code is read, "false" where the call reports a flag; updateVariationItem gives "-" as
// well. Most of these ids end a path, so deletePriceGroup("") would otherwise address
// "inventory/price-groups/delete/" with no group named. The other arguments are valid, which
// leaves the empty id as the only reason to stop.
QList<EmptyIdCase> emptyIds() {
    using P = ProductServices;
    using C = CategoryServices;
    using I = InventoryServices;
    // The names become the row labels of emptyIdSendsNothing, so keep them distinct.
    return {
        {"getProductData", [] { return text(P::getProductData("", {})); }, "-"},
        {"getSku", [] { return text(P::getSku("")); }, "-"},
        {"patchProduct", [] { return text(P::patchProduct(recordOf<ProductModel>(kProduct), "")); }, "false"},
        {"deleteProduct", [] { return text(P::deleteProduct("")); }, "false"},
        {"updateVariationItem", [] { return text(P::updateVariationItem("", kPrices)); }, "-"},
        {"searchProductVariations", [] { return text(P::searchProductVariations("")); }, "-"},
        {"getCategoryDetails", [] { return text(C::getCategoryDetails("")); }, "-"},
        {"updatePriceGroup", [] { return text(I::updatePriceGroup("", recordOf<PriceGroupModel>(kPriceGroup))); },
         "false"},
        {"deletePriceGroup", [] { return text(I::deletePriceGroup("")); }, "false"},
        {"getStockAdjustmentVoucherById", [] { return text(I::getStockAdjustmentVoucherById("")); }, "-"},
        {"patchStockAdjustmentVoucher",
         [] { return text(I::patchStockAdjustmentVoucher(recordOf<PhysicalStockVoucher>(kVoucher), "")); }, "false"},
        {"deleteStockAdjustmentVoucher", [] { return text(I::deleteStockAdjustmentVoucher("")); }, "false"},
        {"getStockJournalVoucherById", [] { return text(I::getStockJournalVoucherById("")); }, "-"},
        {"patchStockJournalVoucher",
         [] { return text(I::patchStockJournalVoucher(recordOf<StockJournalVoucherModel>(kVoucher), "")); }, "false"},
        {"deleteStockJournalVoucher", [] { return text(I::deleteStockJournalVoucher("")); }, "false"},
    };
}

}  // namespace

// Qt Test runs the private slots in the order declared and fills a test's rows from the slot with
// the same name plus "_data". Tests that make calls build their own Fixture, so recorded requests,
// toasts and session changes do not pass from one row to the next.
class TestProductStockServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Compares the hand-kept names with the rows, so a new operation needs an entry in both lists.
    // Comparing with an empty list, instead of testing a bool, lets a failure print a missing
    // name.
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    // Rows carry only numbers: the position of the operation and the kind of answer. The lambdas
    // stay out of the test data and are fetched again by position in table().
    void table_data() { addRows(operations()); }
    void table() {
        QFETCH(int, op);
        QFETCH(int, answer);
        Fixture fx;
        // The answer was stored as an int and is cast back to its enum here. The position is valid
        // because operations() yields the same list as when the rows were added.
        check(fx, operations().at(op), Answer(answer));
    }

    void emptyIdSendsNothing_data() {
        QTest::addColumn<int>("row");
        // emptyIds() is rebuilt at each step, which is harmless because its lambdas are not run
        // here. The row stores the index and shows the name.
        for (int i = 0; i < emptyIds().size(); ++i) QTest::addRow("%s", qPrintable(emptyIds()[i].name)) << i;
    }
    void emptyIdSendsNothing() {
        QFETCH(int, row);
        Fixture fx;
        // Uses the index from the data slot, so emptyIds() must keep a fixed order between calls.
        checkEmptyId(fx, emptyIds().at(row));
    }

    // The query keys of the product search, in their fixed order, by which keys are set.
    void searchProductsQuery_data() {
        // The values of each row below are streamed in this column order: search, category, sku,
        // location, query. Four columns share one type, so a swap would compile and only show as a
        // wrong query.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QByteArray>("query");
        // The category is passed before the sku, yet the sku comes first in the query; the order
        // of the arguments says nothing about the order of the keys.
        QTest::newRow("sku before category, both before location")
            << "tea"
            << "c 1"
            << "s1"
            << "l1" << QByteArray("search=tea&sku=s1&category=c%201&location=l1");
        // Three blanks are trimmed to nothing, but the "search" key stays with an empty value. The
        // empty sku and category lose their keys altogether.
        QTest::newRow("empty search is still sent") << "   "
                                                    << ""
                                                    << ""
                                                    << "l1" << QByteArray("search=&location=l1");
        // The "&" becomes %26 and the "=" becomes %3D. Without that the server would see two
        // locations, the typed one ahead of the real "l1".
        QTest::newRow("typed key-like text stays one value")
            << "x&location=evil"
            << ""
            << ""
            << "l1" << QByteArray("search=x%26location%3Devil&location=l1");
        // An empty location keeps its key, unlike an empty sku or category.
        QTest::newRow("no location chosen") << "a"
                                            << ""
                                            << ""
                                            << "" << QByteArray("search=a&location=");
    }
    // Runs one search per row and checks the query that reached the server, byte for byte.
    void searchProductsQuery() {
        QFETCH(QString, search);
        QFETCH(QString, category);
        QFETCH(QString, sku);
        QFETCH(QString, location);
        QFETCH(QByteArray, query);
        Fixture fx;
        // Set before the call, because searchProducts takes no location argument and reads it from
        // the session.
        fx.session.location = location;
        // An empty array is a valid answer: the result must hold a list, and that list must be
        // empty. A missing result would mean failure.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", QJsonArray{}}}));
        const auto list = test::await(ProductServices::searchProducts(search, category, sku));
        // Has to come before the next check, which looks inside the result. QVERIFY leaves the
        // test on failure, so an absent list is not dereferenced.
        QVERIFY(list.has_value());
        QVERIFY(list->isEmpty());
        // Guards the first() below, which needs a non-empty list, and also shows that one search
        // makes one request.
        QCOMPARE(fx.server.requests.size(), 1);
        // Compares the query as sent, before any decoding, so the escapes and the order of the
        // keys both count.
        QCOMPARE(fx.server.requests.first().rawQuery, query);
    }

    // Conditions of single reads: a null "data" is nothing, told; an image answer without a stored
    // file is nothing, told without the refusal text; a business without country asks with "".
    void edgeAnswers() {
        // One fixture serves all the steps here, so each step clears the toasts or requests it is
        // about to check.
        Fixture fx;
        // A default QJsonValue is null, so "data" is present but empty while "success" is true.
        // The next two calls share this answer.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonValue()}}));
        QVERIFY(!test::await(ProductServices::getProductData("p1", {})).has_value());
        QVERIFY(!test::await(ProductServices::productImageUpload(sample())).has_value());
        // Two calls, one toast each: QStringList(2, x) builds a list with x twice. Comparing the
        // whole list also catches an extra toast.
        QCOMPARE(toastTexts(fx.toasts), QStringList(2, err(kSomethingWrong)));

        // A category image answer without "success" is no success.
        fx.toasts.clear();
        // The payload is complete and only the "success" key is absent, so the refusal below can
        // have no other cause.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", kMedia}}));
        QVERIFY(!test::await(CategoryServices::categoryImageUpload(sample())));
        QCOMPARE(toastTexts(fx.toasts), QStringList{err("Update Failed")});

        fx.toasts.clear();
        // The check below reads the first recorded request, which would otherwise be one of the
        // uploads above.
        fx.server.requests.clear();
        // The table row expects country=India from the untouched session; here the value is
        // emptied before the call.
        fx.session.country.clear();
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", QJsonArray{}}}));
        // An empty list of schemes still counts as an answer, so the result has a value.
        QVERIFY(test::await(TaxServices::getTaxSchemes()).has_value());
        // The key is kept with nothing after it, not left out.
        QCOMPARE(fx.server.requests.first().rawQuery, QByteArray("country="));

        // An upload without a file sends the "data" field alone.
        fx.server.requests.clear();
        // Success without any "data" is enough here, since the import reports only a flag.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // A null path stands for no file chosen. The call is still expected to go out and succeed,
        // unlike the calls with an empty id, which send nothing.
        QVERIFY(test::await(CategoryServices::importCategory(QString())));
        const QList<FormPart> parts = parseMultipart(fx.server.requests.first());
        // Checked before first() is used. With a file there would also be a "theCsv" part, so a
        // count of one shows that no empty file part is sent.
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().name, QByteArray("data"));
    }
};

// Placed inside the namespace so that the class name resolves as written. The .moc include after
// it must follow the class, whose Q_OBJECT sits in a source file, and stays outside the namespace
// because the generated code qualifies the class name itself.
KEMORA_TEST_MAIN(TestProductStockServices)
}  // namespace tst_product_stock_services
#include "tst_product_stock_services.moc"
