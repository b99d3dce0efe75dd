// Every paged list and picker call reads its records from the answer's text (services::recordPage):
// the stand-in's own answer to each such call (its first page, records in it), read through the REST
// door and the page services' reading into records, against the path the calls took before (the
// whole answer decoded into a tree, the records read from the tree), and beside decoding the same
// bytes alone with QJsonDocument::fromJson. The three are timed in turn over rounds; each call's
// figure is the median of its rounds' ratios, printed with their spread. The slowest call's median
// against fromJson is the bounded row (checked in the optimised bench build): reading an answer's
// records costs no more than Qt's own decoding of its bytes.
#include "app/data/api/base_api.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/models/account_model.h"
#include "app/data/models/activity_log_model.h"
#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/booking_model.h"
#include "app/data/models/crm_contact_model.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/production_voucher_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/reminder_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/models/task_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/voucher_model.h"
#include "tests/support/bench.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <vector>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_paged_answers_speed {
using namespace kemora;

namespace {

using Reader = std::function<qsizetype(const ApiAnswer&)>;

template <class T>
Reader readerOf() {
    return [](const ApiAnswer& answer) { return services::readDataPage<T>(answer).page.docs.size(); };
}

struct Call {
    const char* name;
    QString path;  // under the service's base, "{L}" for the signed-in location
    Reader read;
};

// The calls of the paged services, each with the query its screen or picker sends for its first
// page (pages count from 0).
QList<Call> calls() {
    return {
        {"account search (pickers)", "accounts/search/v2?location={L}&search=&type=sundry-debtors,sundry-creditors",
         readerOf<AccountModel>()},
        {"payment vouchers", "payment/search?voucherType=payment&pageNo=0&limit=25&location={L}",
         readerOf<VoucherModel>()},
        {"sales", "sale?type=Sales&pageNo=0&limit=All&location={L}", readerOf<SaleModel>()},
        {"draft sales", "draft/sale?type=Sales&pageNo=0&limit=25&location={L}", readerOf<SaleModel>()},
        {"purchases", "purchase/search?type=Purchase&pageNo=0&limit=All&location={L}", readerOf<PurchaseModel>()},
        {"expense purchases", "expense-purchase/search?type=Purchase&pageNo=0&limit=25&location={L}",
         readerOf<PurchaseModel>()},
        {"quotations", "quotation/get/all?location={L}&pageNo=0&limit=25", readerOf<QuotationModel>()},
        {"crm contacts", "crm/contact/get?pageNo=0&limit=25", readerOf<CrmContactModel>()},
        {"crm reminders", "crm/reminder/get/all", readerOf<ReminderModel>()},
        {"orders", "order?pageNo=0&limit=25&location={L}", readerOf<OrderModel>()},
        {"kitchen tickets", "order/kot?pageNo=0&limit=25&location={L}", readerOf<KotModel>()},
        {"bookings", "booking/get/all?", readerOf<BookingModel>()},
        {"landed cost vouchers", "landed-cost/get?pageNo=0&limit=25&location={L}", readerOf<LandedCostVoucherModel>()},
        {"activity log", "activitylog?pageNo=0&limit=25", readerOf<ActivityLogModel>()},
        {"projects", "project?pageNo=0&limit=25", readerOf<ProjectModel>()},
        {"tasks", "task/get/all?pageNo=0&limit=25", readerOf<TaskModel>()},
        {"job sheets", "repair/jobsheet?location={L}&pageNo=0&limit=25", readerOf<JobSheetModel>()},
        {"hrm staff", "hrm/user/get/all?pageNo=0&limit=25", readerOf<HrmUserModel>()},
        {"hrm attendance", "hrm/attendance/get/all?pageNo=0&limit=25", readerOf<HrmAttendanceModel>()},
        {"hrm punches", "hrm/punchings/get/all?location={L}&pageNo=0&limit=25", readerOf<HrmAttendancePunchModel>()},
        {"bills of materials", "manufacturing/bom/get/all?", readerOf<BillOfMaterialModel>()},
        {"production vouchers", "manufacturing/voucher/get/all?", readerOf<ProductionVoucherModel>()},
        {"physical stock vouchers", "inventory/physical-stock-voucher/get/all?limit=25&location={L}&pageNo=0",
         readerOf<PhysicalStockVoucher>()},
        {"stock journals", "inventory/stock-journal/get/all?limit=25&location={L}&pageNo=0",
         readerOf<StockJournalVoucherModel>()},
        {"cost categories", "cost-centre/category/get/all?location={L}", readerOf<CostCategoryModel>()},
        {"cost centres", "cost-centre/get/all?location={L}", readerOf<CostCentreModel>()},
    };
}

// The runs of `f` that together take at least `ns`, so that a small answer is timed over many runs.
template <class F>
int runsFor(F&& f, qint64 ns) {
    int runs = 1;
    QElapsedTimer t;
    for (;;) {
        t.start();
        for (int i = 0; i < runs; ++i) f();
        if (t.nsecsElapsed() > ns || runs > (1 << 20)) return runs;
        runs *= 4;
    }
}

// A call's rounds against decoding: per round, the microseconds per run of each step, the steps
// timed back to back (their order turned each round), so a slow spell of the machine falls on the
// steps of one round alike.
struct Rounds {
    std::vector<std::vector<double>> us;  // per step, per round
};

Rounds roundsOf(const std::vector<std::function<void()>>& steps, int rounds) {
    std::vector<int> runs;
    for (const auto& step : steps) runs.push_back(runsFor(step, 4'000'000));
    Rounds out;
    out.us.assign(steps.size(), {});
    QElapsedTimer t;
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const size_t k = round % 2 ? steps.size() - 1 - i : i;
            t.start();
            for (int r = 0; r < runs[k]; ++r) steps[k]();
            out.us[k].push_back(double(t.nsecsElapsed()) / runs[k] / 1000.0);
        }
    }
    return out;
}

// The ratios of step `a` to step `b`, round by round, sorted.
QList<double> ratiosOf(const Rounds& r, size_t a, size_t b) {
    QList<double> ratios;
    for (size_t i = 0; i < r.us[a].size(); ++i)
        if (r.us[b][i] > 0) ratios << r.us[a][i] / r.us[b][i];
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

double medianOf(const QList<double>& sorted) {
    if (sorted.isEmpty()) return 0;
    const qsizetype n = sorted.size();
    return n % 2 ? sorted.at(n / 2) : (sorted.at(n / 2 - 1) + sorted.at(n / 2)) / 2;
}

// Step `k`'s microseconds per run, the median of its rounds.
double medianUs(const Rounds& r, size_t k) {
    QList<double> us(r.us[k].begin(), r.us[k].end());
    std::sort(us.begin(), us.end());
    return medianOf(us);
}

}  // namespace

class TestPagedAnswersSpeed : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void eachCallThroughTheRecordReader_data();
    void eachCallThroughTheRecordReader();
    void slowest();

private:
    QByteArray get(const QString& path);
    test::StandinProcess m_standin;
    QNetworkAccessManager m_network;
    QByteArray m_token;
    QString m_location;
    double m_slowest = 0;
    double m_slowestLeast = 0;
    double m_slowestMost = 0;
    QString m_slowestName;
};

QByteArray TestPagedAnswersSpeed::get(const QString& path) {
    QNetworkRequest request(QUrl(m_standin.base() + QStringLiteral("/") + QString(path).replace("{L}", m_location)));
    if (!m_token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + m_token);
    QNetworkReply* reply = m_network.get(request);
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished() && !done.wait(30000)) return {};
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

void TestPagedAnswersSpeed::initTestCase() {
    // Long lists of sales and purchases, as a business of some years has.
    QVERIFY2(m_standin.start({QStringLiteral("--bulk"), QStringLiteral("300")}, 60000), qPrintable(m_standin.error()));
    QNetworkRequest signIn(QUrl(m_standin.base() + QStringLiteral("/auth/otp/get/919000000001")));
    signIn.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply* reply = m_network.post(signIn, QByteArrayLiteral(R"({"password":"123456"})"));
    QSignalSpy done(reply, &QNetworkReply::finished);
    QVERIFY(reply->isFinished() || done.wait(30000));
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    m_token = answer.value("token").toString().toUtf8();
    QVERIFY2(!m_token.isEmpty(), "the stand-in did not sign the administrator in");
    const QJsonArray locations = answer.value("business").toObject().value("locations").toArray();
    m_location = locations.isEmpty() ? QString() : locations.first().toObject().value("_id").toString();
    if (m_location.isEmpty()) {
        // The business's locations come with the device check.
        QNetworkRequest verify(QUrl(m_standin.base() + QStringLiteral("/app/verifyLogin")));
        verify.setRawHeader("Authorization", "Bearer " + m_token);
        verify.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply* v = m_network.post(verify, QByteArrayLiteral("{}"));
        QSignalSpy vDone(v, &QNetworkReply::finished);
        QVERIFY(v->isFinished() || vDone.wait(30000));
        const QJsonObject verified = QJsonDocument::fromJson(v->readAll()).object();
        v->deleteLater();
        const QJsonArray all = verified.value("allLocations").toArray();
        QVERIFY2(!all.isEmpty(), "the stand-in named no location");
        m_location = all.first().toObject().value("_id").toString();
    }
}

void TestPagedAnswersSpeed::eachCallThroughTheRecordReader_data() {
    QTest::addColumn<int>("index");
    const QList<Call> list = calls();
    for (int i = 0; i < list.size(); ++i) QTest::newRow(list.at(i).name) << i;
}

// Each call's answer is a page the reader reads whole (as many records as the decoded page has
// documents), and what reading it into records costs beside decoding it.
void TestPagedAnswersSpeed::eachCallThroughTheRecordReader() {
    QFETCH(int, index);
    const Call call = calls().at(index);
    const QByteArray body = get(call.path);
    QVERIFY2(!body.isEmpty(), qPrintable(call.path));
    const QJsonObject decoded = QJsonDocument::fromJson(body).object();
    QVERIFY2(decoded.value("success").toBool(), qPrintable(call.path + ": " + QString::fromUtf8(body.left(200))));
    const qsizetype documents = decoded.value("data").toObject().value("docs").toArray().size();
    // An empty page would time the door's fixed cost alone, not a reading of records.
    QVERIFY2(documents > 0, qPrintable(call.path + ": the page holds no records"));

    const auto readOnce = [&] {
        QString error;
        const ApiAnswer answer = readApiAnswer(QByteArrayLiteral("application/json; charset=utf-8"), body, &error);
        if (!services::hasRecordData(answer, services::Condition::answered, FailText::none(),
                                     services::DataShape::object))
            return qsizetype(-1);
        return call.read(answer);
    };
    QCOMPARE(readOnce(), documents);
    // The path the calls took before: the whole answer decoded into a tree, the records read from it.
    const auto treeOnce = [&] {
        QString error;
        const ApiAnswer answer(decodeApiAnswer(QByteArrayLiteral("application/json; charset=utf-8"), body, &error));
        if (!services::hasRecordData(answer, services::Condition::answered, FailText::none(),
                                     services::DataShape::object))
            return qsizetype(-1);
        return call.read(answer);
    };
    QCOMPARE(treeOnce(), documents);

    // Decoding and the record reader in turn, round by round: each call's figure is the median of
    // its rounds' ratios, with their least and most beside it.
    const Rounds rounds =
        roundsOf({[&] { (void)QJsonDocument::fromJson(body); }, [&] { (void)treeOnce(); }, [&] { (void)readOnce(); }},
                 test::benchRounds(15));
    const QList<double> againstDecoding = ratiosOf(rounds, 2, 0);
    const QList<double> againstTree = ratiosOf(rounds, 2, 1);
    const double factor = medianOf(againstTree);
    const double ratio = medianOf(againstDecoding);
    const double least = againstDecoding.constFirst(), most = againstDecoding.constLast();
    qInfo(
        "%s: %lld bytes, %lld records, decode %.1f us, tree path %.1f us, records %.1f us (medians): %.2fx the tree "
        "path, %.2fx decoding (rounds %.2f-%.2f)",
        call.name, static_cast<long long>(body.size()), static_cast<long long>(documents), medianUs(rounds, 0),
        medianUs(rounds, 1), medianUs(rounds, 2), factor, ratio, least, most);
    const QByteArray measure =
        QByteArray("paged answer through the record reader, against QJsonDocument::fromJson: ") + call.name;
    test::printBenchFigure(measure.constData(), ratio, "x");
    const QByteArray spread =
        QByteArray(
            "paged answer through the record reader, against QJsonDocument::fromJson, spread of the rounds "
            "(most less least): ") +
        call.name;
    test::printBenchFigure(spread.constData(), most - least, "x");
    const QByteArray against =
        QByteArray("paged answer through the record reader, against the tree path: ") + call.name;
    test::printBenchFigure(against.constData(), factor, "x");
    if (ratio > m_slowest) {
        m_slowest = ratio;
        m_slowestLeast = least;
        m_slowestMost = most;
        m_slowestName = QString::fromLatin1(call.name);
    }
}

void TestPagedAnswersSpeed::slowest() {
    QVERIFY(m_slowest > 0);
    qInfo("slowest: %s, %.3fx (rounds %.3f-%.3f)", qPrintable(m_slowestName), m_slowest, m_slowestLeast, m_slowestMost);
    // Reading the records from the text walks the bytes once, as decoding them does, and makes no
    // tree: it may cost no more than the decoding alone. The slowest call by the median of its rounds.
    KEMORA_BENCH_ROW(
        "every paged list and picker answer through the record reader, the slowest, against QJsonDocument::fromJson of "
        "the same bytes",
        m_slowest, 1.0, "x");
    test::printBenchFigure(
        "every paged list and picker answer through the record reader, the slowest, spread of its rounds (most less "
        "least)",
        m_slowestMost - m_slowestLeast, "x");
}

KEMORA_TEST_MAIN(TestPagedAnswersSpeed)
}  // namespace tst_paged_answers_speed
#include "tst_paged_answers_speed.moc"
