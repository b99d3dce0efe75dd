// The list and page services read their records from the answer's text (the door keeps a plain
// object as its bytes); every other answer is decoded first, as all were before. For tricky answers
// served on loopback, a page service and a list service must give exactly what reading the decoded
// tree gives: the same records and counts, the same refusals and toasts in the same order.
#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/product_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

#include <QJsonDocument>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_answer_text_paths {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Writes the records through their own toJson in list order, so one string comparison covers every
// key the writer gives and the order of the records. Two reads that differ in a single field or in
// sequence give different texts.
QString recordsText(const QList<ProductModel>& records) {
    QJsonArray array;
    for (const ProductModel& p : records) array.append(p.toJson());
    return compact(array);
}

// Puts a page into one line of text. The counts come from `page`, while the last number comes from
// the optional `fields.perPage`, which is read only when set and shown as "-" when absent, so
// absent and 0 stay distinct. The records are joined on after the arg chain, so a percent sign in
// a product name is not searched for place markers.
QString pageText(const PaginationModel& fields, const Page<ProductModel>& page) {
    return QStringLiteral("counts %1/%2/%3/%4/%5/%6 perPage %7 ")
               .arg(page.totalPages)
               .arg(page.totalDocs)
               .arg(page.perPage)
               .arg(page.pageNo)
               .arg(page.from)
               .arg(page.to)
               .arg(fields.perPage ? QString::number(*fields.perPage) : QStringLiteral("-")) +
           recordsText(page.docs);
}

// One reading of an answer in comparable form. `result` is "-" when the reading gave no value, and
// the text of the page or list otherwise; `toasts` keeps the order in which they were shown.
struct Read {
    QString result;
    QStringList toasts;
};

// The answer decoded as the door decodes it, the toasts cleared first; when it does not decode,
// `out` holds the door's failure.
ApiAnswer decodedTree(const QByteArray& contentType, const QByteArray& body, test::ToastRecorder& toasts, Read& out) {
    // The recorder is shared with the service call that ran just before. A caller must copy that
    // call's toasts first, because they are gone after this line.
    toasts.clear();
    QString error;
    // Calls the decoder directly instead of readApiAnswer, which may keep the answer as text. That
    // makes this side a reference that does not depend on the text path.
    ApiAnswer tree(decodeApiAnswer(contentType, body, &error));
    if (!tree) {
        out.result = QStringLiteral("-");
        // Nesting past the cap is told in its own words; any other unreadable answer takes the failure path.
        const bool tooDeep = error.contains(QLatin1String("nests deeper"));
        // No service reads an answer that does not decode, so nothing reaches the recorder here.
        // The one expected toast is written out by hand in the same form that toastTexts gives.
        out.toasts = {err(tooDeep ? ApiReq::answerUnreadableText() : kClientFailed)};
    }
    return tree;
}

// What the services made of the decoded tree, the way every answer was read before: the door's
// failure when it does not decode, else the page or list read from the tree.
Read pageFromTree(const QByteArray& contentType, const QByteArray& body, test::ToastRecorder& toasts) {
    Read out;
    const ApiAnswer tree = decodedTree(contentType, body, toasts, out);
    // `out` is already complete at this point. Going on would replace its hand-written toast with
    // the list from the recorder, which was just cleared.
    if (!tree) return out;
    const std::optional<PaginationModel> model = services::pageFromData<PaginationModel>(tree);
    if (model) {
        PaginationModel fields = *model;
        // Only the copy loses its documents. `*model` must stay whole, since fromPagination builds
        // the records from it on the next line, while pageText needs nothing but perPage from
        // `fields`.
        fields.docs = QJsonArray();
        out.result = pageText(fields, Page<ProductModel>::fromPagination(*model));
    } else {
        out.result = QStringLiteral("-");
    }
    // Read after pageFromData, so a refusal told while the tree was being read is part of the
    // reference.
    out.toasts = toastTexts(toasts);
    return out;
}

// Follows the same steps as pageFromTree for an answer whose records are looked for as a plain
// list. An empty list is still a result and goes through recordsText; only a missing list becomes
// "-".
Read listFromTree(const QByteArray& contentType, const QByteArray& body, test::ToastRecorder& toasts) {
    Read out;
    const ApiAnswer tree = decodedTree(contentType, body, toasts, out);
    if (!tree) return out;
    const std::optional<QList<ProductModel>> list = services::listFromData<ProductModel>(tree);
    out.result = list ? recordsText(*list) : QStringLiteral("-");
    out.toasts = toastTexts(toasts);
    return out;
}

const QByteArray kJson = "application/json; charset=utf-8";
// The second record has no "inStock", so the default of an absent field is compared along with a
// fraction. The text serves as a page's documents, as the whole "data" of a list answer, and as a
// bare top-level list.
const QByteArray kProducts = R"([{"_id":"a","name":"Tea","inStock":12.5},{"_id":"b","name":"Milk"}])";

// Joins raw text, because a QJsonObject could not hold a repeated key, a chosen key order or a
// spelling such as 2.0. `counts` must be at least one member without braces, or the comma before
// it breaks the body. With docs `[]` and the default counts the result is
// {"success":true,"data":{"docs":[],"totalDocs":2,"totalPages":1,"limit":25}}.
QByteArray pageAnswer(const QByteArray& docs, const QByteArray& counts = R"("totalDocs":2,"totalPages":1,"limit":25)") {
    return R"({"success":true,"data":{"docs":)" + docs + "," + counts + "}}";
}

}  // namespace

class TestAnswerTextPaths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAsTheTree_data();
    void sameAsTheTree();
};

void TestAnswerTextPaths::sameAsTheTree_data() {
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("keptAsText");  // the door keeps it as text (else it is decoded)

    QTest::newRow("plain page") << kJson << pageAnswer(kProducts) << true;
    QTest::newRow("plain list") << kJson << QByteArray(R"({"success":true,"data":)" + kProducts + "}") << true;
    QTest::newRow("no charset named") << QByteArray("application/json") << pageAnswer(kProducts) << true;
    QTest::newRow("blanks everywhere") << kJson
                                       << QByteArray(
                                              " \r\n{ \"success\" : true ,\t\"data\" :\n{ \"docs\" : [ { \"_id\" : "
                                              "\"a\" } ] , \"totalDocs\" : 1 } }\n ")
                                       << true;
    // QJsonDocument writes an object's keys in sorted order, so in this body "data" comes before
    // "success". The reader meets the records before it knows whether the answer is a refusal.
    QTest::newRow("indented") << kJson
                              << QJsonDocument::fromJson(
                                     pageAnswer(R"([{"_id":"a","name":"Tea","tags":[],"zz":[],"yy":{},)"
                                                R"("xx":[{"k":[]},"b"]},{"_id":"b","name":"Milk"}])"))
                                     .toJson(QJsonDocument::Indented)
                              << true;
    QTest::newRow("escapes in texts")
        << kJson
        << pageAnswer(R"([{"_id":"e\"1","name":"Caf\u00e9 \ud83d\ude00 a\\b\/c\n\t","description":"\u0d17\u0d3e"}])")
        << true;
    QTest::newRow("escaped keys") << kJson << QByteArray(R"({"succ\u0065ss":true,"d\u0061ta":{"docs":[{"_id":"k"}]}})")
                                  << true;
    QTest::newRow("escape left to Qt (NUL)") << kJson << pageAnswer(R"([{"_id":"n","name":"a\u0000b"}])") << false;
    QTest::newRow("numbers as strings") << kJson
                                        << pageAnswer(R"([{"_id":"s","inStock":"12.5","alertQuantity":"7"}])",
                                                      R"("totalDocs":"3","totalPages":"1","limit":"25","pageNo":"0")")
                                        << true;
    QTest::newRow("nulls") << kJson
                           << pageAnswer(R"([{"_id":"z","name":null,"inStock":null},null])",
                                         R"("totalDocs":null,"totalPages":null,"limit":null)")
                           << true;
    // This row and the next two take the records away one level higher each time: "docs" is null,
    // then "data" is null, then "data" is not there.
    QTest::newRow("docs null") << kJson << QByteArray(R"({"success":true,"data":{"docs":null,"totalDocs":0}})") << true;
    QTest::newRow("data null") << kJson << QByteArray(R"({"success":true,"data":null})") << true;
    QTest::newRow("no data") << kJson << QByteArray(R"({"success":true})") << true;
    QTest::newRow("empty object") << kJson << QByteArray("{}") << true;
    QTest::newRow("documents of other kinds") << kJson << pageAnswer(R"([1,"x",{"_id":"o"},[],true])") << true;
    QTest::newRow("missing fields") << kJson << pageAnswer(R"([{},{"name":"no id"}])", R"("totalDocs":2)") << true;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, and 9223372036854775807 is
    // the largest signed 64-bit integer. Both readings must round or clamp alike.
    QTest::newRow("huge numbers")
        << kJson
        << pageAnswer(R"([{"_id":"h","inStock":123456789012345678901234567890,"alertQuantity":9007199254740993}])",
                      R"("totalDocs":9223372036854775807,"totalPages":1e300,"limit":25)")
        << true;
    // 1e400 is past the largest double, about 1.8e308, so the answer goes to the decoder instead
    // of being kept.
    QTest::newRow("number out of range") << kJson << pageAnswer(R"([{"_id":"r","inStock":1e400}])") << false;
    // The same kind of count written as a whole number with a decimal point, a true fraction, a
    // negative zero and an exponent: 1e2 is 100. The text reader has to turn each into what the
    // tree gives.
    QTest::newRow("counts of other forms")
        << kJson << pageAnswer(kProducts, R"("totalDocs":2.0,"totalPages":0.5,"limit":25,"pageNo":-0,"from":1e2)")
        << true;
    // "perPage" stands here as a key beside "limit". As pageText prints the page size, a reader
    // that took 10 where the tree gives another value would fail the comparison.
    QTest::newRow("page keys of no field")
        << kJson << pageAnswer(kProducts, R"("totalDocs":2,"hasNextPage":true,"perPage":10,"limit":25)") << true;
    // Repeats inside "data" do not stop the answer from being kept, so the text reader itself must
    // settle on the same value as the tree. The next rows do this with a fraction before a whole
    // number and with "docs" itself.
    QTest::newRow("a counter twice") << kJson << pageAnswer(kProducts, R"("totalDocs":2,"limit":25,"totalDocs":3)")
                                     << true;
    QTest::newRow("a counter twice, a fraction first")
        << kJson << pageAnswer(kProducts, R"("limit":2.5,"totalDocs":2,"limit":25)") << true;
    QTest::newRow("docs twice") << kJson
                                << QByteArray(R"({"success":true,"data":{"docs":[{"_id":"1"}],"docs":[{"_id":"2"}]}})")
                                << true;
    QTest::newRow("docs not a list, then a list")
        << kJson << QByteArray(R"({"success":true,"data":{"docs":{"_id":"1"},"totalDocs":1,"docs":[{"_id":"2"}]}})")
        << true;
    QTest::newRow("negative counts") << kJson << pageAnswer(kProducts, R"("totalDocs":-2,"totalPages":1)") << true;
    // Unlike a repeat inside "data", a repeated key at the top level sends the whole answer to the
    // decoder, as does "success" given twice in the next row.
    QTest::newRow("a key twice") << kJson
                                 << QByteArray(R"({"data":{"docs":[{"_id":"1"}]},"data":{"docs":[{"_id":"2"}]}})")
                                 << false;
    QTest::newRow("success twice") << kJson << QByteArray(R"({"success":false,"data":{"docs":[]},"success":true})")
                                   << false;
    // The refusal comes with a readable record. The rows from here on vary where the refusal's
    // text stands and what type it has, down to a "success" that is the text "false" and not a
    // boolean.
    QTest::newRow("success false with response")
        << kJson << QByteArray(R"({"success":false,"response":"Not allowed","data":{"docs":[{"_id":"x"}]}})") << true;
    QTest::newRow("success false with message")
        << kJson << QByteArray(R"({"success":false,"message":"Try later","data":)" + kProducts + "}") << true;
    QTest::newRow("success false, response not a text")
        << kJson << QByteArray(R"({"success":false,"response":{"why":1},"message":"m"})") << true;
    QTest::newRow("success false, blank response")
        << kJson << QByteArray(R"({"success":false,"response":"  "})") << true;
    QTest::newRow("success as a text") << kJson << QByteArray(R"({"success":"false","data":)" + kProducts + "}")
                                       << true;
    QTest::newRow("byte order mark") << kJson << QByteArray("\xEF\xBB\xBF" + pageAnswer(kProducts)) << false;
    // The byte stands in an ordinary literal of its own, since a raw string would keep \xE9 as
    // four characters. It is a whole character in Latin-1 but an incomplete sequence in UTF-8.
    QTest::newRow("latin-1") << QByteArray("application/json; charset=ISO-8859-1")
                             << pageAnswer(R"([{"_id":"l","name":"Caf)"
                                           "\xE9"
                                           R"("}])")
                             << false;
    // The literal must end right after \xff: a hex escape takes every hex digit that follows, so
    // the "b" of the name would become part of it.
    QTest::newRow("broken UTF-8") << kJson
                                  << pageAnswer(R"([{"_id":"u","name":"a)"
                                                "\xff"
                                                R"(b"}])")
                                  << false;
    QTest::newRow("noncharacter") << kJson << pageAnswer(R"([{"_id":"c","name":"\uFFFF"}])") << false;
    QTest::newRow("empty body") << kJson << QByteArray() << false;
    // The body ends in "limit":25}} and loses three bytes, so it stops at "limit":2. The last
    // number still looks whole and only the missing braces show the cut.
    QTest::newRow("cut short") << kJson << pageAnswer(kProducts).chopped(3) << false;
    QTest::newRow("garbage after") << kJson << QByteArray(pageAnswer(kProducts) + "x") << false;
    QTest::newRow("broken inside data") << kJson << QByteArray(R"({"success":true,"data":{"docs":[{"_id":"a",}]}})")
                                        << false;
    QTest::newRow("a list at the top") << kJson << kProducts << false;
    QTest::newRow("bare text") << kJson << QByteArray(R"("ok")") << false;
    QTest::newRow("nested past the cap") << kJson
                                         << pageAnswer("[{\"_id\":\"d\",\"deep\":" + QByteArray(450, '[') +
                                                       QByteArray(450, ']') + "}]")
                                         << false;
    QTest::newRow("nested within the cap")
        << kJson << pageAnswer("[{\"_id\":\"d\",\"deep\":" + QByteArray(200, '[') + QByteArray(200, ']') + "}]")
        << true;
    // "data", "docs" and a document hold the first three levels: 396 lists inside reach the last one
    // the door keeps.
    QTest::newRow("nested to the last level")
        << kJson << pageAnswer("[{\"_id\":\"d\",\"deep\":" + QByteArray(396, '[') + QByteArray(396, ']') + "}]")
        << true;
    // With the answer's own object, "data", "docs" and the document, 396 lists make 400 open
    // levels and 397 make 401. These two rows pin the limit from both sides, so changing the cap
    // means changing both counts.
    QTest::newRow("nested one level past")
        << kJson << pageAnswer("[{\"_id\":\"d\",\"deep\":" + QByteArray(397, '[') + QByteArray(397, ']') + "}]")
        << false;
    // Objects count as levels just as lists do: 397 of them and the same four outer ones make 401.
    // The innermost 1 is a plain value and adds none.
    QTest::newRow("objects nested past the cap")
        << kJson
        << pageAnswer("[{\"_id\":\"d\",\"deep\":" + QByteArray("{\"k\":").repeated(397) + "1" + QByteArray(397, '}') +
                      "}]")
        << false;
    // From here on the numbers sit under "x", which the reader only passes over. It must still
    // accept every valid form there.
    QTest::newRow("numbers of every form no field reads")
        << kJson << pageAnswer(R"([{"_id":"n","x":[1e5,2.5E-3,-0,0.5,-12.75e+2,0,-7,{"y":[[],{}]}]}])") << true;
    // 298 nines and a fraction come to about 1e298, long but within a double, so length alone must
    // not send the answer to the decoder.
    QTest::newRow("a long number no field reads")
        << kJson << pageAnswer("[{\"_id\":\"l\",\"x\":" + QByteArray(298, '9') + ".5}]") << true;
    // 400 nines are about 1e400. Skipped numbers are held to the range of a double too, or the
    // text would be accepted where reading the whole tree may not be.
    QTest::newRow("a number past a double no field reads")
        << kJson << pageAnswer("[{\"_id\":\"l\",\"x\":" + QByteArray(400, '9') + "}]") << false;
    // The value is 1e-401, far below the smallest double above zero, about 4.9e-324. It is the
    // same rule at the other end of the range.
    QTest::newRow("a fraction lost to zero no field reads")
        << kJson << pageAnswer("[{\"_id\":\"l\",\"x\":0." + QByteArray(400, '0') + "1}]") << false;
    QTest::newRow("a number cut at its exponent") << kJson << pageAnswer(R"([{"_id":"e","x":1e}])") << false;
}

void TestAnswerTextPaths::sameAsTheTree() {
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, keptAsText);
    Fixture fx;
    // A fallback answers every request, so the page call and the list call below both receive this
    // same body.
    fx.server.setFallback(test::ScriptedAnswer::raw(body, 200, contentType));

    QString error;
    // Checks which path the row takes before comparing results. Without it, a row meant for the
    // text path could be decoded on both sides, and the comparisons would pass without testing the
    // text reader.
    QCOMPARE(readApiAnswer(contentType, body, &error).text() != nullptr, keptAsText);

    const std::optional<services::RecordPage<ProductModel>> page =
        test::await(ProductServices::searchProductsV2(QueryParams()));
    const QString pageResult = page ? pageText(page->fields, page->page) : QStringLiteral("-");
    // Must be taken before pageFromTree, which clears the recorder and fills it with its own
    // reading.
    const QStringList pageToasts = toastTexts(fx.toasts);
    const Read pageReference = pageFromTree(contentType, body, fx.toasts);
    QCOMPARE(pageResult, pageReference.result);
    QCOMPARE(pageToasts, pageReference.toasts);

    // The reference reading may have left its own refusal in the recorder, and that would be
    // counted as a toast of the list call.
    fx.toasts.clear();
    const std::optional<QList<ProductModel>> list = test::await(ProductServices::getProducts());
    const QString listResult = list ? recordsText(*list) : QStringLiteral("-");
    const QStringList listToasts = toastTexts(fx.toasts);
    const Read listReference = listFromTree(contentType, body, fx.toasts);
    QCOMPARE(listResult, listReference.result);
    QCOMPARE(listToasts, listReference.toasts);
    // One request for the page and one for the list: a service that asked again after an
    // unreadable answer would fail here, and the reference readings send nothing.
    QCOMPARE(fx.server.requests.size(), 2);
}

KEMORA_TEST_MAIN(TestAnswerTextPaths)
}  // namespace tst_answer_text_paths
#include "tst_answer_text_paths.moc"
