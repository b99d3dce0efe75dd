// Logs never carry customers' data, the session token or the installation's key. Every log line of
// the process is captured (every category switched on) while hostile records are read without an
// issue collector, and while services operations meet every kind of failure with personal data in
// the answers; no line may hold any of it.
#include "app/data/api/services/admin_services.h"
#include "app/data/api/services/business_services.h"
#include "app/data/api/services/category_services.h"
#include "app/data/api/services/inventory_services.h"
#include "app/data/api/services/my_portal_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/reports_services.h"
#include "app/data/models/account_model.h"
#include "app/data/models/business_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QTest>
#include <functional>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_log_privacy {
using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::services_table;

namespace {

// Personal data as a record or an answer may carry it; none of these pieces may reach a log.
const QString kPersonal = QStringLiteral("Ravi Kumar 98470 12345 ravi@example.in");
const QStringList kForbidden{QStringLiteral("Ravi"),       QStringLiteral("98470"), QStringLiteral("12345"),
                             QStringLiteral("example.in"), QStringLiteral("9.847"), QStringLiteral("tok-7Q4ZP"),
                             QStringLiteral("key-K9W2X")};
const QString kToken = QStringLiteral("tok-7Q4ZP-session");
const QString kKey = QStringLiteral("key-K9W2X-install");

// Captures every message of the process while alive.
class LogCapture {
public:
    LogCapture() {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
        QLoggingCategory::setFilterRules(QStringLiteral("*=true"));
    }
    ~LogCapture() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
    }
    static QStringList lines() {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }
    // The lines that hold a forbidden piece.
    static QStringList leaks() {
        QStringList out;
        for (const QString& line : lines())
            for (const QString& piece : kForbidden)
                if (line.contains(piece, Qt::CaseInsensitive)) out << line;
        return out;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        // The loopback server is the test's peer, not the program: its own request log is not ours.
        if (context.category && qstrncmp(context.category, "qt.httpserver", 13) == 0) return;
        QMutexLocker lock(&s_mutex);
        s_lines << QString::fromLatin1(context.category ? context.category : "") + QLatin1Char(' ') + message;
    }
    QtMessageHandler m_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};

// Every leaf of `value` replaced by `leaf`, keys kept.
QJsonValue everyLeaf(const QJsonValue& value, const QJsonValue& leaf) {
    if (value.isObject()) {
        QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) it.value() = everyLeaf(it.value(), leaf);
        return o;
    }
    if (value.isArray()) {
        QJsonArray a = value.toArray();
        for (auto it = a.begin(); it != a.end(); ++it) *it = everyLeaf(*it, leaf);
        return a;
    }
    return leaf;
}

using Reader = std::function<void(const QJsonObject&)>;
template <class T>
Reader readerOf() {
    return [](const QJsonObject& o) { (void)T::fromJson(o); };  // no collector: issues are logged
}

struct SecretSession : FakeSession {
    QString sessionToken() const override { return kToken; }
};

// A session in test mode, where a failure shows the transport's own words.
struct TestModeSession : SecretSession {
    bool sessionTestMode() const override { return true; }
};

// Passwords as the user form and the registration send them.
const QString kPassword = QStringLiteral("pw-Q7ZK-hunter2");

}  // namespace

class TestLogPrivacy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hostileRecords_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("reader");
        QTest::addColumn<QJsonValue>("leaf");
        const QList<std::tuple<const char*, const char*, const char*>> records{
            {"account", "account.json", "data"},
            {"user", "verify_login.json", "user"},
            {"business", "verify_login.json", "business"},
            {"location", "verify_login.json", "allLocations.0"},
            {"product", "product.json", "data"},
            {"sale", "documents.json", "sale"},
            {"staff", "hrm.json", "user"},
        };
        const QList<std::pair<const char*, QJsonValue>> leaves{
            {"text", kPersonal},        // in numbers, dates, flags, lists and records
            {"fraction", 98470.12345},  // in whole numbers and texts
            {"huge", 9.8470123451e25},  // out of every integer's range
            {"object", QJsonObject{{"name", kPersonal}}},
            {"list", QJsonArray{kPersonal, 98470.12345}},
        };
        for (int r = 0; r < records.size(); ++r)
            for (const auto& [leafName, leaf] : leaves)
                QTest::addRow("%s / %s", std::get<0>(records[r]), leafName)
                    << QString::fromLatin1(std::get<1>(records[r])) << QString::fromLatin1(std::get<2>(records[r])) << r
                    << leaf;
    }
    void hostileRecords() {
        QFETCH(QString, fixture);
        QFETCH(QString, path);
        QFETCH(int, reader);
        QFETCH(QJsonValue, leaf);
        static const QList<Reader> readers{
            readerOf<AccountModel>(), readerOf<UserModel>(), readerOf<BusinessModel>(), readerOf<LocationModel>(),
            readerOf<ProductModel>(), readerOf<SaleModel>(), readerOf<HrmUserModel>()};
        const QJsonObject real = fixtureObject(fixture, path);
        QVERIFY(!real.isEmpty());
        const QJsonObject hostile = everyLeaf(real, leaf).toObject();
        LogCapture capture;
        readers.at(reader)(hostile);
        // The issues were logged (so the check below can fail) and name where, never what.
        QVERIFY2(!LogCapture::lines().isEmpty(), "no issue was logged");
        QVERIFY2(LogCapture::leaks().isEmpty(), qPrintable(LogCapture::leaks().join(QLatin1Char('\n'))));
    }

    void servicesFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        const QByteArray personal = kPersonal.toUtf8();
        QTest::newRow("no answer") << 502 << QByteArray("Bad gateway for " + personal) << QByteArray("text/plain");
        QTest::newRow("refused") << 400 << QByteArray(R"({"response":")" + personal + R"("})")
                                 << QByteArray("application/json");
        QTest::newRow("refused, not JSON") << 403 << personal << QByteArray("text/html");
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"response":")" + personal + R"("})")
                                       << QByteArray("application/json");
        QTest::newRow("not JSON") << 200 << QByteArray("{\"data\": " + personal) << QByteArray("application/json");
        QTest::newRow("data of another shape")
            << 200 << QByteArray(R"({"success":true,"data":")" + personal + R"("})") << QByteArray("application/json");
        QTest::newRow("records of wrong kinds")
            << 200
            << QByteArray(R"({"success":true,"data":[{"_id":98470.12345,"name":98470.12345,"price":")" + personal +
                          R"(","createdAt":")" + personal + R"("}]})")
            << QByteArray("application/json");
        QTest::newRow("timed out") << -1 << QByteArray() << QByteArray();
    }
    void servicesFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        Fixture fx;
        SecretSession session;
        SessionAccess::install(&session);
        installation::setApiKey(kKey);
        setToastSink(nullptr);  // toasts fall back to the log, which must stay clean too
        ApiReq::setTransferTimeoutMs(300);
        fx.server.setFallback(status < 0 ? ScriptedAnswer::silence() : ScriptedAnswer::raw(body, status, type));
        {
            LogCapture capture;
            // One operation of each result kind and failure rule.
            QCOMPARE(describe(await(ProductServices::postBrand({.name = "x"}))), QStringLiteral("-"));
            (void)await(ProductServices::getBrands());
            (void)await(ProductServices::searchProductsV2(QueryParams().add("search", kPersonal)));
            (void)await(ProductServices::getSku(QStringLiteral("l1")));
            (void)await(InventoryServices::getAllPriceGroup());
            (void)await(InventoryServices::deleteStockAdjustmentVoucher(QStringLiteral("v1")));
            (void)await(CategoryServices::deleteCategory(R"({"_id":"c1"})"));
            (void)await(MyPortalServices::postPunchTransaction({.action = "Punch In"}));
            (void)await(ReportsServices::getSalesReports(
                {.from = QStringLiteral("2024-01-01"), .to = QStringLiteral("2024-01-31"), .type = {}}));
            (void)await(ReportsServices::getPurchases(
                {.from = QStringLiteral("2024-01-01"), .to = QStringLiteral("2024-01-31")}));
            QVERIFY2(LogCapture::leaks().isEmpty(), qPrintable(LogCapture::leaks().join(QLatin1Char('\n'))));
        }
        ApiReq::resetTimeouts();
        SessionAccess::uninstall(&session);
        QVERIFY(fx.server.requests.size() >= 10);
        // The requests did carry the secrets: they stayed out of the log, not out of the calls.
        QCOMPARE(fx.server.requests.first().header("x-api-key"), kKey.toUtf8());
    }
    // The user record ("userHashKey") and the registration (passwords) never reach a log or a
    // toast, in test mode too, whatever the failure.
    void secretBodies_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("refused") << 400 << QByteArray("{\"response\":\"Invalid user\"}");
        QTest::newRow("server error, not JSON") << 500 << QByteArray("<html>boom</html>");
        QTest::newRow("timed out") << -1 << QByteArray();
    }
    void secretBodies() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture fx;
        TestModeSession session;
        SessionAccess::install(&session);
        setToastSink(nullptr);  // toasts fall back to the log, which is read below
        ApiReq::setTransferTimeoutMs(300);
        fx.server.setFallback(status < 0 ? ScriptedAnswer::silence()
                                         : ScriptedAnswer::raw(body, status, "application/json"));
        UserModel user;
        user.id = QString();
        user.phone = QStringLiteral("9847012345");
        user.userHashKey = kPassword;
        BuisinessServices::Registration registration;
        registration.user.password = kPassword;
        {
            LogCapture capture;
            (void)await(AdminServices::postUser(user));
            (void)await(AdminServices::updateUser(user));
            (void)await(BuisinessServices::registerBusiness(registration));
            QVERIFY2(!LogCapture::lines().isEmpty(), "no failure was told");
            for (const QString& line : LogCapture::lines()) {
                QVERIFY2(!line.contains(kPassword), qPrintable(line));
                QVERIFY2(!line.contains(QStringLiteral("hunter2")), qPrintable(line));
            }
        }
        ApiReq::resetTimeouts();
        SessionAccess::uninstall(&session);
        // The secrets did travel, in the bodies only.
        QCOMPARE(fx.server.requests.size(), 3);
        for (const auto& r : fx.server.requests) {
            QVERIFY(r.body.contains(kPassword.toUtf8()));
            QVERIFY(!r.rawPath.contains("hunter2") && !r.rawQuery.contains("hunter2"));
        }
    }
};

KEMORA_TEST_MAIN(TestLogPrivacy)
}  // namespace tst_log_privacy
#include "tst_log_privacy.moc"
