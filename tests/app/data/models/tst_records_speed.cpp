// Reading a page of 1,000 products (about 3 MB) into records against decoding the same bytes alone:
// the records may cost at most twice the decoding (checked in the optimised bench build; every
// build prints both figures).
#include "app/data/models/pagination_model.h"
#include "app/data/models/product_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/bench.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <algorithm>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_records_speed {
using namespace kemora;

namespace {

QByteArray pageOfProducts(int count) {
    QJsonObject product =
        test::fixtureObject(QStringLiteral("product.json"), QStringLiteral("data.comboLines.0.product"));
    product.remove(QStringLiteral("variations"));
    QJsonArray docs;
    for (int i = 0; i < count; ++i) {
        product.insert(QStringLiteral("_id"), QStringLiteral("p%1").arg(i));
        product.insert(QStringLiteral("sku"), QStringLiteral("SKU-%1").arg(i));
        product.insert(QStringLiteral("inStock"), i * 0.5);
        docs.append(product);
    }
    const QJsonObject page{{QStringLiteral("totalPages"), 1}, {QStringLiteral("totalDocs"), count},
                           {QStringLiteral("docs"), docs},    {QStringLiteral("pageNo"), 0},
                           {QStringLiteral("from"), 1},       {QStringLiteral("to"), count},
                           {QStringLiteral("limit"), count}};
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

// The best of a few runs, in microseconds: the least disturbed by other work on the machine.
template <class F>
qint64 bestOf(int runs, F&& f) {
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1000);
    }
    return best;
}

}  // namespace

class TestRecordsSpeed : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void decodeOnly();
    void readIntoRecords();
    void ratio();

private:
    QByteArray m_bytes;
};

void TestRecordsSpeed::initTestCase() {
    m_bytes = pageOfProducts(1000);
    qInfo("page of 1000 products: %lld bytes", static_cast<long long>(m_bytes.size()));
    QVERIFY(m_bytes.size() > 1'500'000);
}

void TestRecordsSpeed::decodeOnly() {
    QBENCHMARK {
        const QJsonDocument doc = QJsonDocument::fromJson(m_bytes);
        QVERIFY(doc.isObject());
    }
}

void TestRecordsSpeed::readIntoRecords() {
    QBENCHMARK {
        const Page<ProductModel> page = Page<ProductModel>::fromJsonText(m_bytes);
        QCOMPARE(page.docs.size(), 1000);
    }
}

void TestRecordsSpeed::ratio() {
    qint64 decode = 0;
    qint64 records = 0;
    QList<RecordIssue> issues;
    // Interleaved, so that a slow spell of the machine hits both alike.
    for (int round = 0; round < 3; ++round) {
        decode += bestOf(3, [&] { (void)QJsonDocument::fromJson(m_bytes); });
        records += bestOf(3, [&] {
            const Page<ProductModel> page = Page<ProductModel>::fromJsonText(m_bytes, &issues);
            QCOMPARE(page.docs.size(), 1000);
        });
    }
    QVERIFY(issues.isEmpty());
    const double factor = double(records) / double(decode);
    qInfo("decode alone %lld us, decode and read into records %lld us: %.2fx", decode / 3, records / 3, factor);
    KEMORA_BENCH_ROW("1,000 products (3.1 MB) into records, against QJsonDocument::fromJson", factor, 2.0, "x");
}

KEMORA_TEST_MAIN(TestRecordsSpeed)
}  // namespace tst_records_speed
#include "tst_records_speed.moc"
