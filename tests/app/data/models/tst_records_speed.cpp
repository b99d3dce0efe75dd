// Reading a page of 1,000 varied products (about 3 MB) into records against decoding the same bytes
// alone: on every core the records may cost at most twice the decoding, on one core no more than it
// (checked in the optimised bench build; every build prints the figures).
#include "app/data/models/pagination_model.h"
#include "app/data/models/product_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/bench.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <random>
#include <sched.h>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_records_speed {
using namespace kemora;

namespace {

// Texts of many scripts and lengths, so that no two products share their strings.
QString variedText(std::mt19937& rng, int word) {
    static const QString kWords[] = {QStringLiteral("Galaxy"), QStringLiteral("\u0d17\u0d3e\u0d32\u0d15\u0d4d"),
                                     QStringLiteral("Basmati"), QStringLiteral("\u0928\u092e\u0915"),
                                     QStringLiteral("Café crème"), QStringLiteral("Steel 304"),
                                     QStringLiteral("\"quoted\" \\ slash"), QStringLiteral("\u0bb5\u0bbe\u0bb4\u0bc8")};
    QString text;
    const int words = 1 + int(rng() % 6);
    for (int i = 0; i < words; ++i) {
        if (i) text += QLatin1Char(' ');
        text += kWords[(word + rng()) % std::size(kWords)];
    }
    return text + QStringLiteral(" %1").arg(word);
}

// One product of many shapes: optional keys dropped or kept at random, keys the reader does not know
// (kept as they came), lists of other lengths and nested records present or not. Key sets differ from
// product to product, so reading cannot lean on the layout of the one before.
QJsonObject variedProduct(const QJsonObject& base, std::mt19937& rng, int i) {
    QJsonObject product = base;
    static const QString kOptional[] = {
        QStringLiteral("name2"),       QStringLiteral("description"), QStringLiteral("warranty"),
        QStringLiteral("brand"),       QStringLiteral("unit"),        QStringLiteral("taxScheme"),
        QStringLiteral("badges"),      QStringLiteral("tags"),        QStringLiteral("images"),
        QStringLiteral("hsnDescription"), QStringLiteral("taxId"),    QStringLiteral("alertQuantity"),
        QStringLiteral("isFeatured"),  QStringLiteral("variationLines"), QStringLiteral("locations"),
        QStringLiteral("updatedAt"),   QStringLiteral("stockManagementMethod"), QStringLiteral("__v")};
    for (const QString& key : kOptional)
        if (rng() % 3 == 0) product.remove(key);
    product.insert(QStringLiteral("_id"), QStringLiteral("p%1").arg(i));
    product.insert(QStringLiteral("sku"), QStringLiteral("SKU-%1-%2").arg(i).arg(rng() % 100000));
    product.insert(QStringLiteral("name"), variedText(rng, i));
    if (product.contains(QStringLiteral("description")))
        product.insert(QStringLiteral("description"), variedText(rng, i + 7));
    product.insert(QStringLiteral("inStock"), double(rng() % 100000) / 8);
    product.insert(QStringLiteral("createdAt"),
                   QDateTime(QDate(2020 + int(rng() % 6), 1 + int(rng() % 12), 1 + int(rng() % 28)),
                             QTime(int(rng() % 24), int(rng() % 60), int(rng() % 60)), Qt::UTC)
                       .toString(Qt::ISODateWithMs));
    // keys of the server's own that the reader keeps as they came, in varied numbers and nesting
    for (int k = 0, extra = int(rng() % 4); k < extra; ++k) {
        const QString key = QStringLiteral("custom%1").arg(rng() % 40);
        if (rng() % 2)
            product.insert(key, QJsonObject{{QStringLiteral("label"), variedText(rng, k)},
                                            {QStringLiteral("value"), double(rng() % 1000)}});
        else product.insert(key, variedText(rng, k));
    }
    if (product.contains(QStringLiteral("locations"))) {
        QJsonArray locations;
        for (int l = 0, n = 1 + int(rng() % 5); l < n; ++l)
            locations.append(QJsonObject{{QStringLiteral("location"), QStringLiteral("loc%1").arg(rng() % 9)},
                                         {QStringLiteral("inStock"), double(rng() % 500)},
                                         {QStringLiteral("_id"), QStringLiteral("pl%1-%2").arg(i).arg(l)}});
        product.insert(QStringLiteral("locations"), locations);
    }
    if (product.contains(QStringLiteral("tags"))) {
        QJsonArray tags;
        for (int t = 0, n = int(rng() % 6); t < n; ++t) tags.append(variedText(rng, t));
        product.insert(QStringLiteral("tags"), tags);
    }
    if (rng() % 4 == 0) {  // a category nested one level less or with its own extra key
        QJsonObject category = product.value(QStringLiteral("category")).toObject();
        if (rng() % 2) category.remove(QStringLiteral("parentCategory"));
        else category.insert(QStringLiteral("color"), QStringLiteral("#%1").arg(rng() % 0xffffff, 6, 16, QLatin1Char('0')));
        category.insert(QStringLiteral("name"), variedText(rng, i + 3));
        product.insert(QStringLiteral("category"), category);
    }
    return product;
}

QByteArray pageOfProducts(int count) {
    QJsonObject base =
        test::fixtureObject(QStringLiteral("product.json"), QStringLiteral("data.comboLines.0.product"));
    base.remove(QStringLiteral("variations"));
    std::mt19937 rng(113);
    QJsonArray docs;
    for (int i = 0; i < count; ++i) docs.append(variedProduct(base, rng, i));
    const QJsonObject page{{QStringLiteral("totalPages"), 1}, {QStringLiteral("totalDocs"), count},
                           {QStringLiteral("docs"), docs},    {QStringLiteral("pageNo"), 0},
                           {QStringLiteral("from"), 1},       {QStringLiteral("to"), count},
                           {QStringLiteral("limit"), count}};
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

// The best of a few runs, in microseconds: the least disturbed by other work on the machine. Each run
// gets its own copy of the bytes, made off the clock, so that no run reads what an earlier one left
// in the caches.
template <class F>
qint64 bestOf(int runs, const QByteArray& bytes, F&& f) {
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        const QByteArray fresh(bytes.constData(), bytes.size());
        QElapsedTimer t;
        t.start();
        f(fresh);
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
    void ratioOnOneCore();

private:
    // records against decoding, interleaved rounds, best of each; fails the test on a record issue
    double measureFactor();
    QByteArray m_bytes;
};

void TestRecordsSpeed::initTestCase() {
    m_bytes = pageOfProducts(1000);
    qInfo("page of 1000 varied products: %lld bytes", static_cast<long long>(m_bytes.size()));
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

double TestRecordsSpeed::measureFactor() {
    qint64 decode = 0;
    qint64 records = 0;
    QList<RecordIssue> issues;
    // Interleaved, so that a slow spell of the machine hits both alike.
    for (int round = 0; round < 3; ++round) {
        decode += bestOf(3, m_bytes, [](const QByteArray& bytes) { (void)QJsonDocument::fromJson(bytes); });
        records += bestOf(3, m_bytes, [&](const QByteArray& bytes) {
            const Page<ProductModel> page = Page<ProductModel>::fromJsonText(bytes, &issues);
            if (page.docs.size() != 1000) qFatal("read %lld products", static_cast<long long>(page.docs.size()));
        });
    }
    if (!issues.isEmpty()) qFatal("record issue: %s", qPrintable(issues.first().path + QLatin1Char(' ') + issues.first().problem));
    const double factor = double(records) / double(decode);
    qInfo("decode alone %lld us, decode and read into records %lld us: %.2fx", decode / 3, records / 3, factor);
    return factor;
}

// Every core of the machine may help read a long list (see docs/records.md).
void TestRecordsSpeed::ratio() {
    KEMORA_BENCH_ROW("1,000 varied products into records, against QJsonDocument::fromJson, every core",
                     measureFactor(), 2.0, "x");
}

// The same on one core: a fresh process of this test held to one CPU before any thread of its pool
// starts, so the pool's helpers share that CPU with the caller.
void TestRecordsSpeed::ratioOnOneCore() {
    if (qEnvironmentVariableIsSet("KEMORA_RECORDS_ONE_CORE")) {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        QCOMPARE(sched_getaffinity(0, sizeof allowed, &allowed), 0);
        int cpu = 0;
        while (!CPU_ISSET(cpu, &allowed)) ++cpu;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
        std::printf("one-core factor %.4f\n", measureFactor());
        std::fflush(stdout);
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KEMORA_RECORDS_ONE_CORE"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-class"), QStringLiteral("TestRecordsSpeed"), QStringLiteral("ratioOnOneCore")});
    QVERIFY(child.waitForFinished(600000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral("one-core factor ([0-9.]+)"));
    const auto m = re.match(out);
    QVERIFY2(m.hasMatch(), qPrintable(out));
    KEMORA_BENCH_ROW("1,000 varied products into records, against QJsonDocument::fromJson, one core",
                     m.captured(1).toDouble(), 1.0, "x");
}

KEMORA_TEST_MAIN(TestRecordsSpeed)
}  // namespace tst_records_speed
#include "tst_records_speed.moc"
