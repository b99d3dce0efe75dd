// ApiReq against a real HTTP server on loopback: headers, accepted statuses, failure texts,
// bodies, character sets, time-outs, uploads, URL encoding and the logo download.
#include "app/data/api/base_api.h"
#include "app/helpers/session_access.h"
#include "app/platform/installation_settings.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using namespace kemora;
using kemora::test::ScriptedAnswer;
using kemora::test::TestServer;

namespace {

struct FakeSession : SessionAccess {
    QString tokenText;
    bool testModeOn = false;
    QString location;
    QString sessionToken() const override { return tokenText; }
    bool sessionTestMode() const override { return testModeOn; }
    QString sessionLocationId() const override { return location; }
};

QCoro::Task<ApiAnswer> call(const QByteArray& method, const ApiPath& path, const QString& body = {}) {
    if (method == "GET") return ApiReq::get(path);
    if (method == "POST") return ApiReq::post(path, body);
    if (method == "PATCH") return ApiReq::patch(path, body);
    return ApiReq::del(path, body);
}

// Headers that the HTTP stack itself adds to every request; everything else is ours.
const QSet<QByteArray> kTransportHeaders = {"host", "content-length", "connection", "accept-encoding",
                                            "accept-language", "user-agent"};

}  // namespace

class TestBaseApi : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestServer> server;
    std::unique_ptr<test::ToastRecorder> toasts;
    FakeSession session;

    QString base() const { return server->baseUrl().toString() + QStringLiteral("/api/v1"); }

private Q_SLOTS:
    void init() {
        server = std::make_unique<TestServer>();
        toasts = std::make_unique<test::ToastRecorder>();
        session = FakeSession{};
        SessionAccess::install(&session);
        installation::reset();
        installation::setApiBaseUrl(base());
        installation::setApiKey(QStringLiteral("key-123"));
        ApiReq::resetTimeouts();
    }
    void cleanup() {
        SessionAccess::uninstall(&session);
        toasts.reset();
        server.reset();
    }

    void headers_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("authorization");
        // The server's parser trims the trailing blank of "Bearer "; the wire test shows it is sent.
        QTest::newRow("GET before sign-in") << QByteArray("GET") << QString() << QByteArray("application/json")
                                            << QByteArray("Bearer");
        QTest::newRow("GET signed in") << QByteArray("GET") << QStringLiteral("tok.en") << QByteArray("application/json")
                                       << QByteArray("Bearer tok.en");
        QTest::newRow("POST") << QByteArray("POST") << QStringLiteral("t1")
                              << QByteArray("application/json; charset=utf-8") << QByteArray("Bearer t1");
        QTest::newRow("PATCH") << QByteArray("PATCH") << QStringLiteral("t1")
                               << QByteArray("application/json; charset=utf-8") << QByteArray("Bearer t1");
        QTest::newRow("DELETE") << QByteArray("DELETE") << QStringLiteral("t1")
                                << QByteArray("application/json; charset=utf-8") << QByteArray("Bearer t1");
    }
    void headers() {
        QFETCH(QByteArray, method);
        QFETCH(QString, token);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, authorization);
        session.tokenText = token;
        server->on(QStringLiteral("api/v1/items"), ScriptedAnswer::json(QJsonObject{{"success", true}}));
        const ApiAnswer answer = test::await(call(method, "items", QStringLiteral("{}")));
        QVERIFY(answer.has_value());
        QCOMPARE(server->requests.size(), 1);
        const auto& req = server->requests.first();
        QCOMPARE(req.method, method);
        QCOMPARE(req.path, QStringLiteral("/api/v1/items"));
        QSet<QByteArray> ours;
        for (auto it = req.headers.cbegin(); it != req.headers.cend(); ++it)
            if (!kTransportHeaders.contains(it.key())) ours.insert(it.key());
        QCOMPARE(ours, (QSet<QByteArray>{"content-type", "accept", "authorization", "x-api-key"}));
        QCOMPARE(req.header("Content-Type"), contentType);
        QCOMPARE(req.header("Accept"), QByteArray("application/json"));
        QCOMPARE(req.header("Authorization"), authorization);
        QCOMPARE(req.header("x-api-key"), QByteArray("key-123"));
        QVERIFY(toasts->toasts.isEmpty());
    }

    void bearerBeforeSignInOnTheWire() {
        // A bare socket shows the header exactly as sent, before any HTTP parser trims it.
        QTcpServer raw;
        QVERIFY(raw.listen(QHostAddress::LocalHost, 0));
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:%1/api/v1").arg(raw.serverPort()));
        ApiReq::setTransferTimeoutMs(2000);
        QByteArray received;
        QObject::connect(&raw, &QTcpServer::newConnection, &raw, [&] {
            QTcpSocket* socket = raw.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&received, socket] {
                received += socket->readAll();
                if (received.contains("\r\n\r\n"))
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
            });
        });
        const ApiAnswer answer = test::await(ApiReq::get("me"));
        QVERIFY(answer.has_value());
        QVERIFY2(received.contains("\r\nAuthorization: Bearer \r\n"), received.constData());
    }

    void acceptance_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("accepted");
        for (const QByteArray& m : {QByteArray("GET"), QByteArray("POST"), QByteArray("PATCH"), QByteArray("DELETE")}) {
            QTest::addRow("%s 200", m.constData()) << m << 200 << true;
            QTest::addRow("%s 201", m.constData()) << m << 201 << (m != "GET");
            QTest::addRow("%s 204", m.constData()) << m << 204 << false;
            QTest::addRow("%s 400", m.constData()) << m << 400 << false;
            QTest::addRow("%s 500", m.constData()) << m << 500 << false;
        }
    }
    void acceptance() {
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        QFETCH(bool, accepted);
        const QJsonObject body{{"success", true}, {"data", QJsonArray{1, 2}}, {"response", "refused by server"}};
        server->on(QStringLiteral("api/v1/thing"), ScriptedAnswer::json(body, status));
        const ApiAnswer answer = test::await(call(method, "thing", QStringLiteral("{\"a\":1}")));
        QCOMPARE(answer.has_value(), accepted);
        if (accepted) {
            QCOMPARE(answer->toObject(), body);
            QVERIFY(toasts->toasts.isEmpty());
        } else {
            // 204 has no body at all: that is not JSON, so the failure path.
            const QString expected = status == 204 ? ApiReq::failedText() : QStringLiteral("refused by server");
            QCOMPARE(toasts->messages(), QStringList{expected});
            QCOMPARE(toasts->toasts.first().type, AlertType::error);
        }
    }

    void failureTexts_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("toast");  // "^…" = starts with
        const QByteArray json = "application/json";
        const QByteArray html = "<html><body>502 Bad Gateway</body></html>";
        for (const QByteArray& m : {QByteArray("GET"), QByteArray("POST"), QByteArray("PATCH"), QByteArray("DELETE")}) {
            const bool del = m == "DELETE";
            QTest::addRow("%s response text", m.constData()) << m << false << 400 << QByteArray(R"({"response":"Invalid mobile"})") << json << "Invalid mobile";
            QTest::addRow("%s empty object", m.constData()) << m << false << 400 << QByteArray("{}") << json << "Something is wrong";
            QTest::addRow("%s null response", m.constData()) << m << false << 422 << QByteArray(R"({"response":null})") << json << "Something is wrong";
            QTest::addRow("%s html page", m.constData()) << m << false << 502 << html << QByteArray("text/html") << "Failed, Please try again";
            QTest::addRow("%s html page, test mode", m.constData()) << m << true << 502 << html << QByteArray("text/html")
                                                                    << (del ? "Failed, Please try again" : "^FormatException");
            QTest::addRow("%s response not text, test mode", m.constData()) << m << true << 400 << QByteArray(R"({"response":42})") << json
                                                                            << (del ? "Failed, Please try again" : "^TypeError");
            QTest::addRow("%s array body", m.constData()) << m << false << 400 << QByteArray("[1]") << json << "Failed, Please try again";
            QTest::addRow("%s accepted html", m.constData()) << m << false << 200 << html << QByteArray("text/html") << "Failed, Please try again";
        }
    }
    void failureTexts() {
        QFETCH(QByteArray, method);
        QFETCH(bool, testMode);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, toast);
        session.testModeOn = testMode;
        server->on(QStringLiteral("api/v1/x"), ScriptedAnswer::raw(body, status, contentType));
        const ApiAnswer answer = test::await(call(method, "x", QStringLiteral("{}")));
        QVERIFY(!answer.has_value());
        QCOMPARE(toasts->toasts.size(), 1);
        QCOMPARE(toasts->toasts.first().type, AlertType::error);
        if (toast.startsWith(QLatin1Char('^')))
            QVERIFY2(toasts->messages().first().startsWith(toast.mid(1)), qPrintable(toasts->messages().first()));
        else
            QCOMPARE(toasts->messages().first(), toast);
    }

    void bodiesTravelUnchanged_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("POST") << QByteArray("POST");
        QTest::newRow("PATCH") << QByteArray("PATCH");
        QTest::newRow("DELETE") << QByteArray("DELETE");
    }
    void bodiesTravelUnchanged() {
        QFETCH(QByteArray, method);
        server->on(QStringLiteral("api/v1/accounts"), ScriptedAnswer::json(QJsonObject{{"success", true}}));
        const QString body = QStringLiteral(R"({"_id":"65a1","name":"ക്ലയന്റ് ₹ عميل"})");
        QVERIFY(test::await(call(method, "accounts", body)).has_value());
        QCOMPARE(server->requests.first().body, body.toUtf8());
    }

    void charsets_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QString names = QStringLiteral("₹ 250 · മലയാളം · العربية");
        const QByteArray utf8 = QByteArray(R"({"name":")") + names.toUtf8() + "\"}";
        QTest::newRow("no charset") << QByteArray("application/json") << utf8 << names;
        QTest::newRow("utf-8 named") << QByteArray("application/json; charset=utf-8") << utf8 << names;
        QTest::newRow("latin-1 named") << QByteArray("application/json; charset=ISO-8859-1")
                                       << QByteArray("{\"name\":\"Caf\xe9\"}") << QStringLiteral("Café");
        QTest::newRow("unknown charset") << QByteArray("application/json; charset=x-unknown") << utf8 << names;
    }
    void charsets() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        server->on(QStringLiteral("api/v1/names"), ScriptedAnswer::raw(bytes, 200, contentType));
        const ApiAnswer answer = test::await(ApiReq::get("names"));
        QVERIFY(answer.has_value());
        QCOMPARE(answer->toObject().value("name").toString(), expected);
    }

    void scalarAnswers() {
        server->on(QStringLiteral("api/v1/qr"), ScriptedAnswer::raw("\"QR-TEXT\"", 200, "application/json"));
        const ApiAnswer answer = test::await(ApiReq::get("qr"));
        QVERIFY(answer.has_value());
        QCOMPARE(answer->toString(), QStringLiteral("QR-TEXT"));
        // Two values are not one answer.
        server->on(QStringLiteral("api/v1/two"), ScriptedAnswer::raw("1,2", 200, "application/json"));
        QVERIFY(!test::await(ApiReq::get("two")).has_value());
        QCOMPARE(toasts->messages(), QStringList{ApiReq::failedText()});
    }

    void timeoutEndsInFailurePath_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("testMode");
        QTest::newRow("GET") << QByteArray("GET") << false;
        QTest::newRow("GET test mode") << QByteArray("GET") << true;
        QTest::newRow("DELETE test mode") << QByteArray("DELETE") << true;
    }
    void timeoutEndsInFailurePath() {
        QFETCH(QByteArray, method);
        QFETCH(bool, testMode);
        session.testModeOn = testMode;
        ApiReq::setTransferTimeoutMs(300);
        server->on(QStringLiteral("api/v1/slow"), ScriptedAnswer::silence());
        QElapsedTimer timer;
        timer.start();
        const ApiAnswer answer = test::await(call(method, "slow"), 5000);
        QVERIFY(!answer.has_value());
        QVERIFY(timer.elapsed() < 4000);
        QCOMPARE(toasts->toasts.size(), 1);
        const QString message = toasts->messages().first();
        if (testMode && method != "DELETE") QVERIFY2(message.startsWith("TimeoutException"), qPrintable(message));
        else QCOMPARE(message, ApiReq::failedText());
    }

    void unreachableServer() {
        // A port with nothing listening: connection refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:%1/api/v1").arg(port));
        QVERIFY(!test::await(ApiReq::post("x", "{}")).has_value());
        QCOMPARE(toasts->messages(), QStringList{ApiReq::failedText()});
    }

    void noBaseUrlSendsNothing() {
        installation::setApiBaseUrl(QString());
        QVERIFY(!test::await(ApiReq::get("x")).has_value());
        QCOMPARE(toasts->messages(), QStringList{ApiReq::failedText()});
        QVERIFY(server->requests.isEmpty());
    }

    void queryValuesAreEncoded() {
        server->on(QStringLiteral("api/v1/product/search"), ScriptedAnswer::json(QJsonObject{{"success", true}}));
        QueryParams params;
        params.add("search", QStringLiteral("a&b#c+d"))
            .add("pageNo", 1)
            .add("limit", QStringLiteral("10"))
            .add("filter", QStringLiteral("all:Contains:x&location=evil"))
            .add("sort", QStringLiteral("name:ascending"));
        const ApiPath path = ApiPath("product/search").query(params).query("location", QStringLiteral("loc 1/2"));
        QVERIFY(test::await(ApiReq::get(path)).has_value());
        const auto& req = server->requests.first();
        const auto items = req.query.queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 6);
        const QStringList keys{"search", "pageNo", "limit", "filter", "sort", "location"};
        for (int i = 0; i < keys.size(); ++i) QCOMPARE(items.at(i).first, keys.at(i));
        QCOMPARE(items.at(0).second, QStringLiteral("a&b#c+d"));
        QCOMPARE(items.at(3).second, QStringLiteral("all:Contains:x&location=evil"));
        QCOMPARE(items.at(5).second, QStringLiteral("loc 1/2"));
        QVERIFY(!req.rawQuery.contains('#'));
    }

    void pathSegmentsAreEncoded() {
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}}));
        QVERIFY(test::await(ApiReq::del(ApiPath("repair/jobsheet/delete/").segment("a/b?c#d"), QString())).has_value());
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(server->requests.at(0).rawPath, QByteArray("/api/v1/repair/jobsheet/delete/a%2Fb%3Fc%23d"));
        QVERIFY(server->requests.at(0).rawQuery.isEmpty());
        // A dot segment would be folded into another path: refused unsent.
        QVERIFY(!test::await(ApiReq::del(ApiPath("repair/jobsheet/delete/").segment(".."), QString())).has_value());
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(toasts->messages(), QStringList{ApiReq::failedText()});
        // A fixed path that ends in "?" sends no stray query.
        QVERIFY(test::await(ApiReq::get("stockTransfer?")).has_value());
        QCOMPARE(server->requests.at(1).rawPath, QByteArray("/api/v1/stockTransfer"));
    }

    void formDataParts_data() {
        QTest::addColumn<QString>("reqType");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("POST with file") << QStringLiteral("POST") << QByteArray("POST") << true;
        QTest::newRow("PATCH with file") << QStringLiteral("PATCH") << QByteArray("PATCH") << true;
        QTest::newRow("POST without file") << QString() << QByteArray("POST") << false;
    }
    void formDataParts() {
        QFETCH(QString, reqType);
        QFETCH(QByteArray, method);
        QFETCH(bool, withFile);
        session.tokenText = QStringLiteral("tok");
        QTemporaryDir dir;
        const QString filePath = dir.filePath(QStringLiteral("shop photo.png"));
        {
            QFile f(filePath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\x89PNG-bytes-of-the-picture");
        }
        server->on(QStringLiteral("api/v1/files"),
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"path", "p.png"}}}}));
        const QString data = QStringLiteral(R"({"folder":"jobsheet"})");
        const ApiAnswer answer = test::await(
            reqType.isEmpty() ? ApiReq::postFormData("files", "theFile", withFile ? filePath : QString(), data)
                              : ApiReq::postFormData("files", "theFile", withFile ? filePath : QString(), data, reqType));
        QVERIFY(answer.has_value());
        QCOMPARE(answer->toObject().value("data").toObject().value("path").toString(), QStringLiteral("p.png"));
        const auto& req = server->requests.first();
        QCOMPARE(req.method, method);
        QVERIFY(req.header("Content-Type").startsWith("multipart/form-data; boundary="));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(req.header("x-api-key"), QByteArray("key-123"));
        QVERIFY(req.body.contains(QByteArray("Content-Disposition: form-data; name=\"data\"\r\n\r\n" + data.toUtf8() + "\r\n")));
        if (withFile) {
            QVERIFY(req.body.contains("name=\"theFile\"; filename=\"shop photo.png\""));
            QVERIFY(req.body.contains("\x89PNG-bytes-of-the-picture"));
            QCOMPARE(req.body.count("Content-Disposition"), 2);
        } else {
            QVERIFY(!req.body.contains("filename="));
            QCOMPARE(req.body.count("Content-Disposition"), 1);
        }
    }

    void formDataAnswerMustBeObject() {
        server->on(QStringLiteral("api/v1/files"), ScriptedAnswer::json(QJsonArray{1, 2}));
        QVERIFY(!test::await(ApiReq::postFormData("files", "theFile", QString(), QString())).has_value());
        QCOMPARE(toasts->messages(), QStringList{ApiReq::failedText()});
        toasts->clear();
        server->on(QStringLiteral("api/v1/files"), ScriptedAnswer::raw("null", 201, "application/json"));
        const ApiAnswer answer = test::await(ApiReq::postFormData("files", "theFile", QString(), QString()));
        QVERIFY(answer.has_value());
        QVERIFY(answer->isNull());
    }

    void formDataMissingFile() {
        session.testModeOn = true;
        QVERIFY(!test::await(ApiReq::postFormData("files", "theFile", "/nonexistent/x.png", QString())).has_value());
        QVERIFY(server->requests.isEmpty());
        QCOMPARE(toasts->toasts.size(), 1);
        QVERIFY(toasts->messages().first().startsWith("FileSystemException"));
    }

    void logoBytes() {
        server->on(QStringLiteral("logo.png"), ScriptedAnswer::raw("PNGDATA", 200, "image/png"));
        server->on(QStringLiteral("missing.png"), ScriptedAnswer::raw("nope", 404, "text/plain"));
        const auto bytes = test::await(ApiReq::getLogoBytes(server->baseUrl().toString() + "/logo.png"));
        QVERIFY(bytes.has_value());
        QCOMPARE(*bytes, QByteArray("PNGDATA"));
        // Not the REST headers: a plain GET.
        QVERIFY(server->requests.first().header("x-api-key").isEmpty());
        QVERIFY(server->requests.first().header("Authorization").isEmpty());

        session.testModeOn = true;  // even in test mode a refused status says nothing
        QVERIFY(!test::await(ApiReq::getLogoBytes(server->baseUrl().toString() + "/missing.png")).has_value());
        QVERIFY(toasts->toasts.isEmpty());
    }

    void logoRefusedSchemes_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd");
        QTest::newRow("qrc") << QStringLiteral("qrc:/images/logo.png");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/logo.png");
        QTest::newRow("data") << QStringLiteral("data:image/png;base64,AAAA");
        QTest::newRow("relative") << QStringLiteral("logo.png");
        QTest::newRow("empty") << QString();
    }
    void logoRefusedSchemes() {
        QFETCH(QString, url);
        QVERIFY(!test::await(ApiReq::getLogoBytes(url)).has_value());
        QVERIFY(server->requests.isEmpty());
        QVERIFY(toasts->toasts.isEmpty());
    }

    void serverUrlPolicy() {
        // http only while the installation's own server is plain http.
        QVERIFY(ApiReq::isAllowedServerUrl(QUrl("http://127.0.0.1/x.png")));
        installation::setApiBaseUrl(QStringLiteral("https://api.example.com/api/v1"));
        QVERIFY(!ApiReq::isAllowedServerUrl(QUrl("http://cdn.example.com/x.png")));
        QVERIFY(ApiReq::isAllowedServerUrl(QUrl("https://cdn.example.com/x.png")));
        QVERIFY(!ApiReq::isAllowedServerUrl(QUrl("https:///nohost.png")));
    }

    void overlappingCallsEachToast() {
        server->on(QStringLiteral("api/v1/a"), ScriptedAnswer::json(QJsonObject{{"response", "A failed"}}, 400));
        server->on(QStringLiteral("api/v1/b"), ScriptedAnswer::json(QJsonObject{{"response", "B failed"}}, 400));
        auto both = []() -> QCoro::Task<int> {
            auto a = ApiReq::get("a");
            auto b = ApiReq::get("b");
            const ApiAnswer ra = co_await std::move(a);
            const ApiAnswer rb = co_await std::move(b);
            co_return int(ra.has_value()) + int(rb.has_value());
        };
        QCOMPARE(test::await(both()), 0);
        QStringList got = toasts->messages();
        got.sort();
        QCOMPARE(got, (QStringList{"A failed", "B failed"}));
    }
};

KEMORA_TEST_MAIN(TestBaseApi)
#include "tst_base_api.moc"
