// Records read straight from JSON text against records read from the decoded document: over every
// input of the record fuzz corpora, a table of unusual texts and a long page of varied products, for
// every record type the fuzzers know, read as one record, as a list and as a page, the two readings
// give the same records (every field, read-only ones too, and every kept key) and the same issues in
// the same order. The table also says which texts the text reader takes itself and which it leaves
// to the decoder.
#include "tests/app/data/models/varied_products.h"
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_documents_body.h"
#include "tests/fuzz/fuzz_records_body.h"
#include "tests/support/test_main.h"

#include <QLoggingCategory>
#include <typeinfo>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_records_text {
using namespace kemora;

namespace {

template <class T>
QByteArray everyField(const T& record) {
    QList<RecordIssue> ignored;
    return QJsonDocument(record.toJson(RecordContext(&ignored).writingEveryField())).toJson(QJsonDocument::Compact);
}

template <class T>
QStringList everyField(const QList<T>& records) {
    QStringList out;
    for (const T& record : records) out << QString::fromUtf8(everyField(record));
    return out;
}

QString countsText(const PageCounts& c) {
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(c.totalPages)
        .arg(c.totalDocs)
        .arg(c.perPage)
        .arg(c.pageNo)
        .arg(c.from)
        .arg(c.to);
}

// One type, the three forms: from the text, and from the decoded document as before.
template <class T>
void compareReadings(const QByteArray& text) {
    const char* type = typeid(T).name();
    {
        QList<RecordIssue> fromText;
        QList<RecordIssue> decoded;
        const T a = recordFromJsonText<T>(text, &fromText);
        const T b = T::fromJson(records::objectFromText(text, &decoded), &decoded);
        QCOMPARE(everyField(a), everyField(b));
        QCOMPARE(test::issuesText(fromText), test::issuesText(decoded));
    }
    {
        QList<RecordIssue> fromText;
        QList<RecordIssue> decoded;
        const QList<T> a = recordsFromJsonText<T>(text, &fromText);
        const QList<T> b = recordsFromJsonArray<T>(records::arrayFromText(text, &decoded), &decoded);
        QVERIFY2(everyField(a) == everyField(b), type);
        QCOMPARE(test::issuesText(fromText), test::issuesText(decoded));
    }
    {
        QList<RecordIssue> fromText;
        QList<RecordIssue> decoded;
        const Page<T> a = Page<T>::fromJsonText(text, &fromText);
        const Page<T> b = Page<T>::fromJson(records::objectFromText(text, &decoded), &decoded);
        QCOMPARE(countsText(a), countsText(b));
        QVERIFY2(everyField(a.docs) == everyField(b.docs), type);
        QCOMPARE(test::issuesText(fromText), test::issuesText(decoded));
    }
}

template <class... T>
void compareAll(const QByteArray& text) {
    (void)((compareReadings<T>(text), !QTest::currentTestFailed()) && ...);  // stops at the first type that differs
}

void compareEveryType(const QByteArray& text) {
    compareAll<UserModel, BusinessModel, LocationModel, BusinessSettings, ProductModel, AccountModel, ActivityLogModel,
               SessionModel, CategoryModel, AccountGroupModel, CustomFieldWidgetModel,
               custom_field_widget_model::DataLine, PaginationModel, ProductVariationModel>(text);
    if (QTest::currentTestFailed()) return;
    compareAll<SaleModel, PurchaseModel, QuotationModel, OrderModel, KotModel, TableModel, TableGroupModel,
               BookingModel, JobSheetModel, JobSheetBundleModel, SpareRequestModel, SparesUsedModel, TransactionModel,
               DayRegisterModel, CostCentreModel, CostCategoryModel, VoucherModel, VoucherSeriesModel,
               BbmSettlementModel>(text);
    if (QTest::currentTestFailed()) return;
    compareAll<PhysicalStockVoucher, StockJournalVoucherModel, StockTransferModel, LandedCostVoucherModel, ExpenseModel,
               ExpenseCategoryModel, ProductionVoucherModel, BillOfMaterialModel, HrmUserModel, HrmDepartmentModel,
               HrmShiftModel, HrmAttendanceModel, HrmAttendancePunchModel, MyPortalDashboardDataModel>(text);
    if (QTest::currentTestFailed()) return;
    compareAll<CrmContactModel, CrmNoteModel, CrmFollowUpLogModel, MeetingModel, PipeLineModel,
               crm_pipeline_model::StageModel, StageItemModel, CrmSettingsModel, CrmDashboardModel, TaskModel,
               TaskGroupModel, TaskStageModel, ReminderModel>(text);
}

// Whether the text reader reads the text itself (as a product, a list of products or a page of them)
// rather than leaving it to the decoder.
bool readsAsText(const QByteArray& text) {
    QList<RecordIssue> issues;
    return records::readFromText(text, &issues, [](records::JsonText& in, const ReadContext& c) {
        if (in.kind() == records::JsonText::Object) {
            (void)ProductModel::fromJsonText(in, c);
        } else if (in.kind() == records::JsonText::Array) {
            QList<ProductModel> list;
            records::readArrayText(in, list, c);
        } else {
            throw records::TextFallback{};
        }
    });
}

QByteArray nested(const char* open, const char* close, int depth, const QByteArray& inner) {
    QByteArray out;
    for (int i = 0; i < depth; ++i) out += open;
    out += inner;
    for (int i = 0; i < depth; ++i) out += close;
    return out;
}

QByteArray categoryChain(int depth) {
    QByteArray out = "{\"_id\":\"c0\"}";
    for (int i = 1; i < depth; ++i) out = "{\"_id\":\"c" + QByteArray::number(i) + "\",\"parentCategory\":" + out + "}";
    return "{\"name\":\"p\",\"category\":" + out + "}";
}

// A long page whose documents carry issues here and there, so that the parts read on several threads
// must join their records and issues in order; some documents are not objects.
QByteArray longPageWithIssues() {
    QJsonDocument doc = QJsonDocument::fromJson(test::pageOfVariedProducts(400));
    QJsonObject page = doc.object();
    QJsonArray docs = page.value(QStringLiteral("docs")).toArray();
    for (qsizetype i = 0; i < docs.size(); ++i) {
        if (i % 50 == 7) {
            docs[i] = double(i);
            continue;
        }
        QJsonObject product = docs[i].toObject();
        if (i % 37 == 3) product.insert(QStringLiteral("inStock"), QStringLiteral("12.5"));
        if (i % 41 == 5) product.insert(QStringLiteral("isEnabled"), QJsonValue::Null);
        if (i % 43 == 9) product.insert(QStringLiteral("createdAt"), QStringLiteral("yesterday"));
        docs[i] = product;
    }
    page.insert(QStringLiteral("docs"), docs);
    page.insert(QStringLiteral("totalDocs"), QStringLiteral("400"));
    return QJsonDocument(page).toJson(QJsonDocument::Indented);
}

}  // namespace

class TestRecordsText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("kemora.records.warning=false")); }
    void corpus_data() { fuzz::addCorpusRows({"records", "documents", "settings"}); }
    void corpus();
    void unusualTexts_data();
    void unusualTexts();
    void longPages_data();
    void longPages();
    void issuesUncollectedAreTold();
};

void TestRecordsText::corpus() {
    QFETCH(QByteArray, input);
    compareEveryType(input);
}

void TestRecordsText::unusualTexts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readAsText");
    QTest::newRow("plain") << QByteArray(R"({"_id":"a","name":"x","sku":"s"})") << true;
    QTest::newRow("blanks everywhere") << QByteArray(
                                              " \n\t{ \"name\" : \"x\" ,\r\n \"tags\" : [ \"a\" , \"b\" ] } \r\n")
                                       << true;
    // Runs of blanks longer and shorter than a word, at every offset, and empty lists and objects
    // with blanks inside, as an indented answer has them.
    QTest::newRow("indented")
        << QByteArray(
               "{\n        \"name\" :          \"x\",\n  \t      \"tags\": [\n          ],\r\n"
               "                \"zz\": [\n ],\n    \"yy\" : {\n\n               },\"xx\":[ \"a\" ,\n"
               "                                \"b\"  ]\n}\n                 ")
        << true;
    QTest::newRow("escapes") << QByteArray(
                                    R"({"name":"a\"b\\c\/d\b\f\n\r\t\u00e9\u20ac\ud83d\ude00","tags":["\u0041"]})")
                             << true;
    QTest::newRow("scripts") << QByteArray(
                                    "{\"name\":\"\xe0\xb4\x97\xe0\xb4\xbe \xe0\xa4\xa8 caf\xc3\xa9 \xf0\x9f\x98\x80\"}")
                             << true;
    QTest::newRow("escaped key") << QByteArray(R"({"n\u0061me":"x","_\u0069d":"i"})") << true;
    QTest::newRow("key of another script")
        << QByteArray("{\"\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87\":{\"b\":1,\"a\":[2]}}") << true;
    QTest::newRow("numbers in many forms")
        << QByteArray(R"({"inStock":1.0,"alertQuantity":1e3,"openingStock":-0,"zz":1e15,"yy":1.5,"xx":-0.0,)"
                      R"("ww":9223372036854775807,"vv":9223372036854775808,"uu":-12E-2,"tt":[1.0,2e0,-3]})")
        << true;
    QTest::newRow("wrong kinds, a key twice")
        << QByteArray(R"({"name":5,"inStock":"12.5","isEnabled":"yes","category":"c1","locations":{},)"
                      R"("tags":[1,"a",null],"createdAt":"not a date","updatedAt":12,"isFeatured":0,"images":"x",)"
                      R"("warranty":[],"brand":true,"variations":"v","locations":null})")
        << false;  // "locations" twice
    QTest::newRow("wrong kinds, each once")
        << QByteArray(R"({"name":5,"inStock":"12.5","isEnabled":"yes","category":"c1","locations":{},)"
                      R"("tags":[1,"a",null],"createdAt":"not a date","updatedAt":12,"isFeatured":0,"images":"x",)"
                      R"("warranty":[],"brand":true,"variations":"v","alertQuantity":"7","openingStock":1e308})")
        << true;
    QTest::newRow("issues in the keys' reverse order")
        << QByteArray(R"({"updatedAt":1,"tags":[2,"t",3],"category":{"name":5,"parentCategory":{"name":6,"_id":7}},)"
                      R"("isEnabled":"no","name":8,"locations":[{"inStock":"x"},4],"_id":9})")
        << true;
    QTest::newRow("required keys null") << QByteArray(R"({"isStockManaged":null,"isEnabled":null,"isVariable":null})")
                                        << true;
    QTest::newRow("kept values of any kind")
        << QByteArray(R"({"custom":{"b":1,"a":[1,{"c":null}],"d":{"x":1,"x":2}},"k2":[true,false],"k3":"t","k4":null})")
        << true;
    // Kept as their text: blanks between tokens are left out, those inside texts stay.
    QTest::newRow("kept values, indented")
        << QByteArray(
               "{\"custom\" : {\n    \"a b\" : \" x \\\" y\\\\ \",\n    \"l\" : [ 1 ,\t2.50 , "
               "-0 , 1e2 ] ,\r\n \"\\u0065 f\" : { }\n  } ,\n  \"k\\u00e9\" :  \"\\ud83d\\ude00 \" "
               ",\"n\": 12.0 , \"s\":\"   \"}")
        << true;
    QTest::newRow("kept key twice, once escaped") << QByteArray(R"({"zz":1,"name":"x","z\u007a":2})") << false;
    QTest::newRow("kept keys alike but one") << QByteArray(R"({"zz":1,"zzz":2,"z":3,"zy":[ ],"yz":{ }})") << true;
    QTest::newRow("records nested past the cap") << categoryChain(70) << true;
    QTest::newRow("list of products with strays")
        << QByteArray(R"([{"name":"x"},5,"s",null,[],{"name":"y","tags":[]}])") << true;
    QTest::newRow("page") << QByteArray(R"({"docs":[{"name":"a"},7,{"name":"b"}],"totalDocs":"3","limit":10,"zz":{}})")
                          << true;
    QTest::newRow("page whose documents are not a list")
        << QByteArray(R"({"docs":{"a":1},"totalPages":1,"pageNo":2})") << true;
    QTest::newRow("page, empty") << QByteArray(R"({"docs":[],"totalPages":0})") << true;
    QTest::newRow("empty object") << QByteArray("{}") << true;
    QTest::newRow("empty list") << QByteArray("[]") << true;
    // left to the decoder: what it reads its own way, or refuses
    QTest::newRow("NUL escape") << QByteArray(R"({"name":"\u0000"})") << false;
    QTest::newRow("lone surrogate") << QByteArray(R"({"name":"\ud800"})") << false;
    QTest::newRow("unknown escape") << QByteArray(R"({"name":"\a"})") << false;
    QTest::newRow("noncharacter") << QByteArray("{\"name\":\"\xef\xbf\xbe\"}") << false;
    QTest::newRow("surrogate in UTF-8") << QByteArray("{\"name\":\"\xed\xa0\x80\"}") << false;
    QTest::newRow("overlong UTF-8") << QByteArray("{\"name\":\"\xc0\xaf\"}") << false;
    QTest::newRow("cut UTF-8") << QByteArray("{\"name\":\"\xe0\xb4\"}") << false;
    QTest::newRow("control character") << QByteArray("{\"name\":\"a\x01z\"}") << false;
    QTest::newRow("modelled key twice") << QByteArray(R"({"name":"a","name":"b"})") << false;
    QTest::newRow("kept key twice") << QByteArray(R"({"zz":1,"zz":2})") << false;
    QTest::newRow("page, documents twice") << QByteArray(R"({"docs":[],"docs":[{"name":"a"}]})") << false;
    QTest::newRow("number too large") << QByteArray(R"({"inStock":1e400})") << false;
    QTest::newRow("number too small") << QByteArray(R"({"inStock":1e-400})") << false;
    QTest::newRow("leading zero") << QByteArray(R"({"inStock":01})") << false;
    QTest::newRow("point without digits") << QByteArray(R"({"inStock":1.})") << false;
    QTest::newRow("plus sign") << QByteArray(R"({"inStock":+1})") << false;
    QTest::newRow("trailing comma") << QByteArray(R"({"name":"x",})") << false;
    QTest::newRow("trailing comma in a list") << QByteArray(R"({"tags":["a",]})") << false;
    QTest::newRow("text after the value") << QByteArray(R"({"name":"x"} x)") << false;
    QTest::newRow("two values") << QByteArray(R"({"name":"x"}{"name":"y"})") << false;
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{\"name\":\"x\"}") << false;
    QTest::newRow("cut short") << QByteArray(R"({"name":"x","tags":["a")") << false;
    QTest::newRow("not JSON") << QByteArray("name=x") << false;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("a text") << QByteArray(R"("x")") << false;
    QTest::newRow("nested 600 lists") << "{\"zz\":" + nested("[", "]", 600, "1") + "}" << false;
    QTest::newRow("nested 2000 objects") << nested("{\"a\":", "}", 2000, "1") << false;
    // The scan looks at text eight bytes at a time: a byte that needs a look at every place within
    // and across those groups, long runs of letters after an escape, and keys that differ from a
    // record's own keys by one byte anywhere (compared a word at a time).
    for (int at = 0; at < 17; ++at) {
        const QByteArray lead(at, 'a');
        const QByteArray tail(23 - at % 9, 'z');
        QTest::addRow("escape at %d", at)
            << QByteArray("{\"name\":\"" + lead + "\\\"" + tail + "\\n" + tail + "\",\"sku\":\"" + tail + "\"}")
            << true;
        QTest::addRow("letters of other scripts at %d", at)
            << QByteArray("{\"name\":\"" + lead + "\xc3\xa9" + tail + "\xe0\xb4\x97\\t" + lead + "\xf0\x9f\x98\x80" +
                          tail + "\"}")
            << true;
        QTest::addRow("quote closing at %d", at)
            << QByteArray("{\"" + lead + "\":\"" + lead + "\",\"name\":\"" + tail + "\"}") << true;
        QTest::addRow("control character at %d", at)
            << QByteArray("{\"name\":\"" + lead + "\x1f" + tail + "\"}") << false;
        QTest::addRow("control character after an escape at %d", at)
            << QByteArray("{\"name\":\"\\n" + lead + "\x01" + tail + "\"}") << false;
    }
    for (const QByteArray& key : {QByteArrayLiteral("_id"), QByteArrayLiteral("name"), QByteArrayLiteral("inStock"),
                                  QByteArrayLiteral("createdAt"), QByteArrayLiteral("stockManagementMethod")}) {
        for (qsizetype at = 0; at < key.size(); ++at) {
            QByteArray other = key;
            other[at] = other[at] == 'q' ? 'Q' : 'q';
            QTest::addRow("key %s changed at %lld", key.constData(), static_cast<long long>(at))
                << QByteArray("{\"" + other + "\":\"x\",\"" + key + "\":\"y\"}") << true;
        }
    }
}

void TestRecordsText::unusualTexts() {
    QFETCH(QByteArray, text);
    QFETCH(bool, readAsText);
    QCOMPARE(readsAsText(text), readAsText);
    compareEveryType(text);
}

void TestRecordsText::longPages_data() {
    QTest::addColumn<QByteArray>("text");
    // Past the first two parts read on the calling thread, five more: enough for the parts of
    // several threads to be joined in order.
    QTest::newRow("400 varied products") << test::pageOfVariedProducts(400);
    QTest::newRow("400 products with issues, indented") << longPageWithIssues();
}

// Longer than a part: the documents are read in parts on several threads where there are cores.
void TestRecordsText::longPages() {
    QFETCH(QByteArray, text);
    QVERIFY(readsAsText(text));
    compareAll<ProductModel, CategoryModel, UserModel>(text);
    QList<RecordIssue> issues;
    const Page<ProductModel> page = Page<ProductModel>::fromJsonText(text, &issues);
    QVERIFY(page.docs.size() >= 392);
    if (text.contains("yesterday")) QVERIFY(issues.size() > 20);
}

// Without a collector, the issues of a text read are told in the log, each once.
void TestRecordsText::issuesUncollectedAreTold() {
    const QByteArray text = R"({"docs":[{"name":5},{"inStock":"x"}],"totalDocs":"2"})";
    QList<RecordIssue> collected;
    (void)Page<ProductModel>::fromJsonText(text, &collected);
    QVERIFY(collected.size() >= 3);
    QLoggingCategory::setFilterRules(QStringLiteral("kemora.records.warning=true"));
    for (const RecordIssue& issue : collected)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(issue.path + QLatin1Char(' ') + issue.problem));
    (void)Page<ProductModel>::fromJsonText(text);
    QLoggingCategory::setFilterRules(QStringLiteral("kemora.records.warning=false"));
}

KEMORA_TEST_MAIN(TestRecordsText)
}  // namespace tst_records_text
#include "tst_records_text.moc"
