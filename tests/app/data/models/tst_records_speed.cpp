// Reading a page of 1,000 varied products (about 3 MB) into records as a list screen gets them, from
// the answer's bytes through the REST door (readApiAnswer) and the page services' reading
// (hasRecordData on the window, readDataPage on the worker: what pageFromDataInBackground runs) to
// the page's records, against decoding the same bytes alone with QJsonDocument::fromJson: on every
// core the records may cost at most twice the decoding, on one core no more than it (checked in the
// optimised bench build; every build prints the figures).
#include "app/data/api/base_api.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/product_model.h"
#include "tests/app/data/models/varied_products.h"
#include "tests/support/bench.h"
#include "tests/support/test_main.h"

#include <sched.h>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_records_speed {
using namespace kemora;

namespace {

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
    void throughTheDoor();
    void ratio();
    void ratioOnOneCore();

private:
    // records against decoding, interleaved rounds, best of each; fails the test on a record issue
    double measureFactor();
    QByteArray m_page;   // the page alone
    QByteArray m_bytes;  // the whole answer, the page its "data"
};

void TestRecordsSpeed::initTestCase() {
    m_page = test::pageOfVariedProducts(1000);
    m_bytes = R"({"success":true,"data":)" + m_page + "}";
    qInfo("answer of 1000 varied products: %lld bytes", static_cast<long long>(m_bytes.size()));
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
        const Page<ProductModel> page = Page<ProductModel>::fromJsonText(m_page);
        QCOMPARE(page.docs.size(), 1000);
    }
}

namespace {
// The page's records as a list screen reads an answer: the door's answer, judged as the page
// services judge it, its page read as their worker reads it.
Page<ProductModel> readThroughTheDoor(const QByteArray& body, QList<RecordIssue>* issues) {
    QString error;
    const ApiAnswer answer = readApiAnswer(QByteArrayLiteral("application/json; charset=utf-8"), body, &error);
    if (!services::hasRecordData(answer, services::Condition::answered, FailText::none(), services::DataShape::object))
        qFatal("the door refused the page: %s", qPrintable(error));
    return services::readDataPage<ProductModel>(answer, issues).page;
}
}  // namespace

void TestRecordsSpeed::throughTheDoor() {
    QBENCHMARK {
        const Page<ProductModel> page = readThroughTheDoor(m_bytes, nullptr);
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
            const Page<ProductModel> page = readThroughTheDoor(bytes, &issues);
            if (page.docs.size() != 1000) qFatal("read %lld products", static_cast<long long>(page.docs.size()));
        });
    }
    if (!issues.isEmpty())
        qFatal("record issue: %s", qPrintable(issues.first().path + QLatin1Char(' ') + issues.first().problem));
    const double factor = double(records) / double(decode);
    qInfo("decode alone %lld us, through the door into records %lld us: %.2fx", decode / 3, records / 3, factor);
    return factor;
}

// Every core of the machine may help read a long list (see docs/records.md).
void TestRecordsSpeed::ratio() {
    KEMORA_BENCH_ROW(
        "1,000 varied products through the REST door into records, against QJsonDocument::fromJson, every core",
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
    KEMORA_BENCH_ROW(
        "1,000 varied products through the REST door into records, against QJsonDocument::fromJson, one core",
        m.captured(1).toDouble(), 1.0, "x");
}

KEMORA_TEST_MAIN(TestRecordsSpeed)
}  // namespace tst_records_speed
#include "tst_records_speed.moc"
