// ApiReq against a real HTTP server on loopback: headers, accepted statuses, failure texts,
// bodies, character sets, time-outs, uploads, URL encoding and the logo download; and against a
// misbehaving one: redirects to another origin, bases that are not safe, bodies cut short,
// resets, trickles and a queue behind slow answers.
#include "app/data/api/base_api.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/session_access.h"
#include "tests/fuzz/fuzz_api_answer_body.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_base_api {
using namespace kemora;
using kemora::test::ScriptedAnswer;
using kemora::test::TestServer;

namespace {

// Stands in for the signed-in session. `init` registers its address, so a field a test sets
// afterwards is what the next call reads: `headers` sets `tokenText` after `init` and finds it in
// the Authorization header. The defaults mean no token, no test mode and no location.
struct FakeSession : SessionAccess {
    QString tokenText;
    bool testModeOn = false;
    QString location;
    QString sessionToken() const override { return tokenText; }
    bool sessionTestMode() const override { return testModeOn; }
    QString sessionLocationId() const override { return location; }
};

// Picks the `ApiReq` function by method name, so that one data-driven test covers all four. `body`
// is dropped for GET, which is why rows may pass "{}" for every method. Whatever is not GET, POST
// or PATCH goes out as DELETE. It is not a coroutine itself: the task of the chosen call is handed
// on as it is.
QCoro::Task<ApiAnswer> call(const QByteArray& method, const ApiPath& path, const QByteArray& body = {}) {
    if (method == "GET") return ApiReq::get(path);
    if (method == "POST") return ApiReq::post(path, body);
    if (method == "PATCH") return ApiReq::patch(path, body);
    return ApiReq::del(path, body);
}

// A redirect answer of `status` to `location`.
ScriptedAnswer redirectTo(int status, const QByteArray& location) {
    // The body is left empty and the Location header is appended by hand, so that a test can point
    // it at a relative path or at another origin.
    ScriptedAnswer moved = ScriptedAnswer::raw("", status, "text/plain");
    moved.headers.append(qMakePair(QByteArray("Location"), location));
    return moved;
}

// Headers that the HTTP stack itself adds to every request; everything else is ours.
const QSet<QByteArray> kTransportHeaders = {
    "host", "content-length", "connection", "accept-encoding", "accept-language", "user-agent"};

}  // namespace

// Qt Test runs `init` before and `cleanup` after each data row, so every row starts with an empty
// request log, no toasts, a signed-out session and default time-outs. Tests that need exact bytes
// or timing on the wire start a `RawHttpServer` or a bare socket of their own and point the base
// address at it; `server` then stays idle.
class TestBaseApi : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that a test can destroy the server while a request is open, as
    // `aServerThatGoesEndsItsRequests` does; the reset in `cleanup` then finds null and does
    // nothing.
    std::unique_ptr<TestServer> server;
    // Records the toasts shown while it exists. Many tests compare the whole list, so a second
    // toast for one failure fails them as well as a missing one.
    std::unique_ptr<test::ToastRecorder> toasts;
    // Lives as long as the test object, because `SessionAccess` is given its address; `init`
    // overwrites its value and leaves the address the same.
    FakeSession session;

    // Answers are registered with the prefix, as "api/v1/items", while calls name only "items":
    // the prefix reaches the request through this base alone.
    QString base() const { return server->baseUrl().toString() + QStringLiteral("/api/v1"); }

private Q_SLOTS:
    // The server has to exist before `base()` is called, since the address holds its port. The
    // installation is reset before the address and the key are set, or the reset would wipe them.
    void init() {
        server = std::make_unique<TestServer>();
        toasts = std::make_unique<test::ToastRecorder>();
        session = FakeSession{};
        SessionAccess::install(&session);
        installation::reset();
        installation::setApiBaseUrl(base());
        installation::setApiKey(QStringLiteral("key-123"));
        // Time-outs are shared by all calls and several tests change them, one to an hour. Without
        // this a later test would inherit the limit of the one before it.
        ApiReq::resetTimeouts();
    }
    // The session is taken out first, so nothing can reach it through `SessionAccess` between
    // tests. The installation settings are left as they are, because `init` resets them before the
    // next test.
    void cleanup() {
        SessionAccess::uninstall(&session);
        toasts.reset();
        server.reset();
    }

    // The rows differ in two ways: a GET names its Content-Type without a charset while the
    // methods with a body add utf-8, and the Authorization header is present even when there is no
    // token.
    void headers_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("authorization");
        // The server's parser trims the trailing blank of "Bearer "; the wire test shows it is sent.
        QTest::newRow("GET before sign-in")
            << QByteArray("GET") << QString() << QByteArray("application/json") << QByteArray("Bearer");
        QTest::newRow("GET signed in") << QByteArray("GET") << QStringLiteral("tok.en")
                                       << QByteArray("application/json") << QByteArray("Bearer tok.en");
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
        const ApiAnswer answer = test::await(call(method, "items", QByteArrayLiteral("{}")));
        QVERIFY(answer.has_value());
        QCOMPARE(server->requests.size(), 1);
        const auto& req = server->requests.first();
        QCOMPARE(req.method, method);
        QCOMPARE(req.path, QStringLiteral("/api/v1/items"));
        // Taking away what the HTTP stack adds leaves the exact set that `ApiReq` sends. The
        // single checks further down would notice a missing header, but only this comparison
        // notices an additional one.
        QSet<QByteArray> ours;
        for (auto it = req.headers.cbegin(); it != req.headers.cend(); ++it)
            if (!kTransportHeaders.contains(it.key())) ours.insert(it.key());
        // The extra parentheses are needed: QCOMPARE is a macro, and the commas inside the braces
        // would otherwise be read as separators of its arguments.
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
        // If the handler never sees a complete request head, the call ends as a failure after 2 s
        // and the check on `answer` reports it.
        ApiReq::setTransferTimeoutMs(2000);
        QByteArray received;
        QObject::connect(&raw, &QTcpServer::newConnection, &raw, [&] {
            QTcpSocket* socket = raw.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&received, socket] {
                received += socket->readAll();
                // A request head may arrive in several pieces, so the bytes are collected and the
                // answer is written once the blank line that ends the head has come. A GET has no
                // body to wait for after it.
                if (received.contains("\r\n\r\n"))
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
            });
        });
        const ApiAnswer answer = test::await(ApiReq::get("me"));
        QVERIFY(answer.has_value());
        // The line breaks on both sides pin the whole header line: "Bearer", one blank and nothing
        // more. A check for "Authorization: Bearer" alone would pass without the blank.
        QVERIFY2(received.contains("\r\nAuthorization: Bearer \r\n"), received.constData());
    }

    void acceptance_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("accepted");
        // Four methods by five statuses give 20 rows. 200 is taken for every method, 201 for every
        // method but GET, and 204 for none, although it is a success status in HTTP.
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
        // One body serves both outcomes. With an accepted status it must come back whole and its
        // "response" text must not be shown; with a refused status that same text is the toast.
        const QJsonObject body{{"success", true}, {"data", QJsonArray{1, 2}}, {"response", "refused by server"}};
        server->on(QStringLiteral("api/v1/thing"), ScriptedAnswer::json(body, status));
        const ApiAnswer answer = test::await(call(method, "thing", QByteArrayLiteral("{\"a\":1}")));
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
        // The wording behind a test-mode failure is left open, so those rows fix only the name it
        // starts with, marked by "^"; the other rows fix the full text.
        QTest::addColumn<QString>("toast");  // "^…" = starts with
        const QByteArray json = "application/json";
        const QByteArray html = "<html><body>502 Bad Gateway</body></html>";
        for (const QByteArray& m : {QByteArray("GET"), QByteArray("POST"), QByteArray("PATCH"), QByteArray("DELETE")}) {
            // DELETE keeps the general text even in test mode, where the other three methods tell
            // the reason. The two test-mode rows below choose their expected toast by this flag.
            const bool del = m == "DELETE";
            QTest::addRow("%s response text", m.constData())
                << m << false << 400 << QByteArray(R"({"response":"Invalid mobile"})") << json << "Invalid mobile";
            // Two general wordings are kept apart. A refused answer that is a JSON object without
            // a text, as "{}" or a null "response", gives "Something is wrong". A body that is no
            // object or no JSON, as "[1]" or a page of HTML, gives "Failed, Please try again".
            QTest::addRow("%s empty object", m.constData())
                << m << false << 400 << QByteArray("{}") << json << "Something is wrong";
            QTest::addRow("%s null response", m.constData())
                << m << false << 422 << QByteArray(R"({"response":null})") << json << "Something is wrong";
            QTest::addRow("%s html page", m.constData())
                << m << false << 502 << html << QByteArray("text/html") << "Failed, Please try again";
            QTest::addRow("%s html page, test mode", m.constData())
                << m << true << 502 << html << QByteArray("text/html")
                << (del ? "Failed, Please try again" : "^FormatException");
            QTest::addRow("%s response not text, test mode", m.constData())
                << m << true << 400 << QByteArray(R"({"response":42})") << json
                << (del ? "Failed, Please try again" : "^TypeError");
            QTest::addRow("%s array body", m.constData())
                << m << false << 400 << QByteArray("[1]") << json << "Failed, Please try again";
            // The status is accepted here and only the body is wrong, so this row shows that a 200
            // which does not decode still ends as a failure with a toast.
            QTest::addRow("%s accepted html", m.constData())
                << m << false << 200 << html << QByteArray("text/html") << "Failed, Please try again";
        }
    }
    // Each row must give exactly one toast, of the error type. The count is checked before
    // `first()` is used, since `first()` needs a list that is not empty.
    void failureTexts() {
        QFETCH(QByteArray, method);
        QFETCH(bool, testMode);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, toast);
        session.testModeOn = testMode;
        server->on(QStringLiteral("api/v1/x"), ScriptedAnswer::raw(body, status, contentType));
        const ApiAnswer answer = test::await(call(method, "x", QByteArrayLiteral("{}")));
        QVERIFY(!answer.has_value());
        QCOMPARE(toasts->toasts.size(), 1);
        QCOMPARE(toasts->toasts.first().type, AlertType::error);
        // `mid(1)` removes the "^" mark before the comparison: "^TypeError" accepts any message
        // that begins with "TypeError".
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
    // The bytes the server received are compared with the bytes given, so decoding and writing the
    // JSON anew, escaping its letters or changing its charset on the way would show. GET has no
    // row because `call` gives it no body.
    void bodiesTravelUnchanged() {
        QFETCH(QByteArray, method);
        server->on(QStringLiteral("api/v1/accounts"), ScriptedAnswer::json(QJsonObject{{"success", true}}));
        const QByteArray body = QStringLiteral(R"({"_id":"65a1","name":"ക്ലയന്റ് ₹ عميل"})").toUtf8();
        QVERIFY(test::await(call(method, "accounts", body)).has_value());
        QCOMPARE(server->requests.first().body, body);
    }

    void charsets_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QString names = QStringLiteral("₹ 250 · മലയാളം · العربية");
        // The text is encoded to UTF-8 here, so the rows differ in what their Content-Type says
        // about the same bytes, not in the bytes themselves.
        const QByteArray utf8 = QByteArray(R"({"name":")") + names.toUtf8() + "\"}";
        QTest::newRow("no charset") << QByteArray("application/json") << utf8 << names;
        QTest::newRow("utf-8 named") << QByteArray("application/json; charset=utf-8") << utf8 << names;
        // The single byte E9 is "é" in Latin-1 and is broken UTF-8 in this place, so the row
        // passes only if the charset named in the header is followed.
        QTest::newRow("latin-1 named") << QByteArray("application/json; charset=ISO-8859-1")
                                       << QByteArray("{\"name\":\"Caf\xe9\"}") << QStringLiteral("Café");
        // A charset nobody knows does not refuse the answer: it is read as UTF-8, and the names
        // come out as in the first row.
        QTest::newRow("unknown charset") << QByteArray("application/json; charset=x-unknown") << utf8 << names;
        // Bytes that are not UTF-8 where UTF-8 is implied: read as the decoder reads them.
        QTest::newRow("not utf-8, no charset")
            << QByteArray("application/json") << QByteArray("{\"name\":\"Caf\xe9\"}") << QStringLiteral("Caf\uFFFD");
        // The broken byte sits in "note", not in "name". It must neither refuse the answer nor
        // change how the correct two-byte "é" of the other key is read.
        QTest::newRow("not utf-8 in another key")
            << QByteArray("application/json") << QByteArray("{\"name\":\"Caf\xc3\xa9\",\"note\":\"\xff\"}")
            << QStringLiteral("Caf\u00E9");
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

    // An answer need not be an object or a list: a bare JSON text counts as a value too.
    void scalarAnswers() {
        server->on(QStringLiteral("api/v1/qr"), ScriptedAnswer::raw("\"QR-TEXT\"", 200, "application/json"));
        const ApiAnswer answer = test::await(ApiReq::get("qr"));
        QVERIFY(answer.has_value());
        QCOMPARE(answer->toString(), QStringLiteral("QR-TEXT"));
        // Two values are not one answer.
        server->on(QStringLiteral("api/v1/two"), ScriptedAnswer::raw("1,2", 200, "application/json"));
        // Once wrapped in a list for the parser, "1,2" is well-formed JSON with two elements. It
        // is refused only because exactly one element is required.
        QVERIFY(!test::await(ApiReq::get("two")).has_value());
        QCOMPARE(toasts->messages(), QStringList{ApiReq::failedText()});
    }

    // The answer's bytes as the door reads them, on tricky answers: the value (numbers, big
    // integers, escapes, duplicate keys, charsets, byte order marks, broken UTF-8) and the error of
    // what is not one JSON value, each exactly what the plain way of reading gives (the text decoded,
    // wrapped in a list, read by Qt's parser). `expected` pins the value where it matters.
    void answersReadAsThePlainWay_data() {
        // A row with a value but an empty `expected` pins no result of its own:
        // `answersReadAsThePlainWay` then checks only that both readers agree.
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("isValue");
        QTest::addColumn<QByteArray>("expected");  // the value, as compact JSON in a list of one
        const QByteArray json = "application/json; charset=utf-8";
        QTest::newRow("object") << json << QByteArray(R"({"a":1,"b":[true,null,"x"]})") << true
                                << QByteArray(R"([{"a":1,"b":[true,null,"x"]}])");
        QTest::newRow("list, blanks around") << json << QByteArray(" \r\n\t[1,2]\n ") << true << QByteArray("[[1,2]]");
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if it is
        // read as an integer. The 24-digit number is beyond 64 bits and becomes a double. 2.0 is
        // written back as 2 and -0 as 0, and the keys come out sorted because QJsonObject keeps
        // them in that order.
        QTest::newRow("big integers and fractions")
            << json << QByteArray(R"({"i":9007199254740993,"big":123456789012345678901234,"f":1.5e300,"w":2.0,"n":-0})")
            << true << QByteArray(R"([{"big":1.2345678901234569e+23,"f":1.5e+300,"i":9007199254740993,"n":0,"w":2}])");
        QTest::newRow("escapes") << json << QByteArray("{\"s\":\"q\\\"b\\\\s\\/n\\nt\\tu\\u00e9\\ud83d\\ude00\"}")
                                 << true << QByteArray("[{\"s\":\"q\\\"b\\\\s/n\\nt\\tu\xc3\xa9\xf0\x9f\x98\x80\"}]");
        QTest::newRow("lone surrogate escape") << json << QByteArray("{\"s\":\"\\ud800x\"}") << true << QByteArray();
        QTest::newRow("duplicate keys") << json << QByteArray(R"({"a":1,"b":2,"a":3})") << true << QByteArray();
        QTest::newRow("no charset") << QByteArray("application/json") << QByteArray("{\"s\":\"\xe2\x82\xb9\"}") << true
                                    << QByteArray("[{\"s\":\"\xe2\x82\xb9\"}]");
        QTest::newRow("charset quoted, other case")
            << QByteArray("application/json; charset=\"UTF-8\"") << QByteArray("{\"s\":\"\xe2\x82\xb9\"}") << true
            << QByteArray("[{\"s\":\"\xe2\x82\xb9\"}]");
        QTest::newRow("latin-1") << QByteArray("application/json; charset=ISO-8859-1")
                                 << QByteArray("{\"s\":\"Caf\xe9\"}") << true
                                 << QByteArray("[{\"s\":\"Caf\xc3\xa9\"}]");
        QTest::newRow("byte order mark") << json << QByteArray("\xef\xbb\xbf{\"a\":1}") << true << QByteArray();
        QTest::newRow("byte order mark, no charset")
            << QByteArray() << QByteArray("\xef\xbb\xbf{\"a\":1}") << true << QByteArray("[{\"a\":1}]");
        // FF can start no character, and C3 wants a following byte that "(" is not. Each of the
        // two becomes one U+FFFD, and the "(" itself is kept.
        QTest::newRow("broken UTF-8 in a text") << json << QByteArray("{\"s\":\"a\xff\xc3(b\"}") << true
                                                << QByteArray("[{\"s\":\"a\xef\xbf\xbd\xef\xbf\xbd(b\"}]");
        QTest::newRow("overlong and surrogate bytes")
            << json << QByteArray("{\"s\":\"\xc0\xaf\xed\xa0\x80\"}") << true << QByteArray();
        // An escaped U+FEFF leading a text or a key is data, not a byte order mark: both readers keep it.
        QTest::newRow("U+FEFF escaped at a text's start")
            << json << QByteArray(R"({"m":"\ufeffv","data":{"n":"\ufeff"}})") << true
            << QByteArray("[{\"data\":{\"n\":\"\xef\xbb\xbf\"},\"m\":\"\xef\xbb\xbfv\"}]");
        // Sent as bytes, Qt's parser drops the first (a UTF-8 decoder's habit); the text reader leaves such
        // a text to it.
        QTest::newRow("U+FEFF as bytes at a key's and a text's start")
            << json << QByteArray("{\"\xef\xbb\xbfk\":\"\xef\xbb\xbf\xef\xbb\xbfv\"}") << true
            << QByteArray("[{\"k\":\"\xef\xbb\xbfv\"}]");
        // The length is given because a QByteArray made from a plain C string would end at the
        // NUL. The text is 11 bytes long with the NUL counted.
        QTest::newRow("NUL in a text") << json << QByteArray("{\"s\":\"a\0b\"}", 11) << true << QByteArray();
        QTest::newRow("bare number") << json << QByteArray("42") << true << QByteArray("[42]");
        QTest::newRow("bare text") << json << QByteArray("\"QR\"") << true << QByteArray("[\"QR\"]");
        QTest::newRow("null") << json << QByteArray("null") << true << QByteArray("[null]");
        QTest::newRow("empty body") << json << QByteArray() << false << QByteArray();
        QTest::newRow("two values") << json << QByteArray("{},{}") << false << QByteArray();
        QTest::newRow("garbage after") << json << QByteArray("{\"a\":1}x") << false << QByteArray();
        QTest::newRow("a list closed twice") << json << QByteArray("[1]]") << false << QByteArray();
        QTest::newRow("cut short") << json << QByteArray(R"({"a":[1,2)") << false << QByteArray();
        QTest::newRow("missing value") << json << QByteArray(R"({"a":})") << false << QByteArray();
        QTest::newRow("html") << QByteArray("text/html") << QByteArray("<html>502</html>") << false << QByteArray();
        // The 600 lists are closed properly, so the depth alone makes this an error; the size is
        // only 1200 bytes.
        QTest::newRow("nested past the cap")
            << json << (QByteArray(600, '[') + QByteArray(600, ']')) << false << QByteArray();
    }
    // Each body is read twice, by `decodeApiAnswer` and by the fuzzer's reference reader, and both
    // the value and the error text must match. `isValue` and `expected` are checked besides, since
    // two readers that agree could still both be wrong. An error text is present exactly when
    // there is no value.
    void answersReadAsThePlainWay() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, isValue);
        QFETCH(QByteArray, expected);
        QString error;
        const std::optional<QJsonValue> value = decodeApiAnswer(contentType, body, &error);
        QString referenceError;
        const std::optional<QJsonValue> reference = fuzz::referenceApiAnswer(contentType, body, &referenceError);
        QCOMPARE(value.has_value(), isValue);
        QCOMPARE(error.isEmpty(), isValue);
        QCOMPARE(value, reference);
        QCOMPARE(error, referenceError);
        if (!expected.isEmpty()) {
            QVERIFY(value);
            // The value is put into a list because a QJsonDocument holds an object or an array at
            // its top, and some rows yield a bare number, a text or null.
            QCOMPARE(QJsonDocument(QJsonArray{*value}).toJson(QJsonDocument::Compact), expected);
        }
    }

    void timeoutEndsInFailurePath_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("testMode");
        QTest::newRow("GET") << QByteArray("GET") << false;
        QTest::newRow("GET test mode") << QByteArray("GET") << true;
        // DELETE hides the reason even in test mode, so this row expects the general text where
        // the GET row before it expects "TimeoutException".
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
        // The bound lies between the 300 ms limit and the 5000 ms that `await` waits. It leaves
        // room for a slow machine and still shows that the request's own limit ended it.
        QVERIFY(timer.elapsed() < 4000);
        QCOMPARE(toasts->toasts.size(), 1);
        const QString message = toasts->messages().first();
        if (testMode && method != "DELETE")
            QVERIFY2(message.startsWith("TimeoutException"), qPrintable(message));
        else
            QCOMPARE(message, ApiReq::failedText());
    }

    void unreachableServer() {
        // A port with nothing listening: connection refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        // The port is read while the probe still listens, because `serverPort()` gives 0 once the
        // server is closed.
        const quint16 port = probe.serverPort();
        probe.close();
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:%1/api/v1").arg(port));
        QVERIFY(!test::await(ApiReq::post("x", "{}")).has_value());
        QCOMPARE(toasts->messages(), QStringList{ApiReq::failedText()});
    }

    // A server that goes ends every request it still holds, so the client fails at once: here no
    // time-out could end them (an hour), so a request left open would fail the wait.
    void aServerThatGoesEndsItsRequests_data() {
        QTest::addColumn<QString>("caught");
        QTest::newRow("answer held back") << "held";
        QTest::newRow("never answered") << "never";
        QTest::newRow("connection not yet taken by the server") << "queued";
    }
    void aServerThatGoesEndsItsRequests() {
        QFETCH(QString, caught);
        ApiReq::setTransferTimeoutMs(3600 * 1000);
        const ScriptedAnswer ok = ScriptedAnswer::json(QJsonObject{{"success", true}});
        // The three rows differ in how far the request gets. "held" and "never" reach the server
        // and stay open there. In the "queued" row the server would answer at once if it read its
        // socket, so that row depends on the loop below not letting it.
        server->on(QStringLiteral("api/v1/late"), caught == "held"    ? ScriptedAnswer::heldBack(ok)
                                                  : caught == "never" ? ScriptedAnswer::silence()
                                                                      : ok);
        QCoro::Task<ApiAnswer> task = ApiReq::get("late");
        if (caught == "queued") {
            // Only posted events run, so the server's socket is never read: the client's own thread
            // connects and writes the request, which the system keeps queued for the server.
            const QList<QNetworkReply*> open = MyHttpOverrides::client()->findChildren<QNetworkReply*>();
            // The reply exists although the task has not been awaited: the call runs up to its
            // first wait as soon as it is made. Its `requestSent` signal is the only sign that the
            // bytes have left, since the server cannot tell.
            QCOMPARE(open.size(), 1);
            bool sent = false;
            connect(open.first(), &QNetworkReply::requestSent, this, [&sent] { sent = true; });
            const QDeadlineTimer deadline(10000);
            // `sendPostedEvents` delivers what the HTTP thread posts to this one but does not look
            // at sockets, so the server, which lives on this thread, accepts nothing meanwhile.
            // The yield lets the HTTP thread get on, and the deadline ends the loop after 10 s if
            // the signal does not come.
            while (!sent && !deadline.hasExpired()) {
                QCoreApplication::sendPostedEvents();
                QThread::yieldCurrentThread();
            }
            QVERIFY(sent);
            // Proves the row's setting before the server goes: the request was sent, and the
            // server has not read it.
            QVERIFY(server->requests.isEmpty());
        } else {
            QVERIFY(test::waitUntil([&] { return server->requests.size() == 1; }));
        }
        server.reset();
        // Readiness is awaited apart from the result, so a request left open fails on this line
        // and is not mistaken for a call that ended with a failure.
        QVERIFY(test::waitUntil([&] { return task.isReady(); }));
        QVERIFY(!test::await(std::move(task)).has_value());
        QCOMPARE(toasts->messages(), QStringList{ApiReq::failedText()});
    }

    // With no base address the call fails before any connection, and the toast names the cause
    // where a network failure would give the general text.
    void noBaseUrlSendsNothing() {
        installation::setApiBaseUrl(QString());
        QVERIFY(!test::await(ApiReq::get("x")).has_value());
        QCOMPARE(toasts->messages(), QStringList{"The server address of this installation is not set"});
        QVERIFY(server->requests.isEmpty());
    }

    // A base is used only when it is https or plain http to this computer; any other is refused
    // before a connection is made, in its own words, whichever way it was configured.
    void baseUrls_data() {
        QTest::addColumn<QString>("base");  // "%1" = the port of a listener on 127.0.0.1
        QTest::addColumn<bool>("fromEnvironment");
        QTest::addColumn<QString>("refusal");  // empty: used
        const QString https = QStringLiteral("The server address of this installation must start with https://");
        const QString invalid = QStringLiteral("The server address of this installation is not a valid address");
        QTest::newRow("https") << "https://127.0.0.1:%1/api/v1" << false << "";
        QTest::newRow("http loopback") << "http://127.0.0.1:%1/api/v1" << false << "";
        QTest::newRow("http localhost") << "http://localhost:%1/api/v1" << false << "";
        QTest::newRow("http loopback, environment") << "http://127.0.0.1:%1/api/v1" << true << "";
        QTest::newRow("http other address") << "http://10.20.30.40:%1/api/v1" << false << https;
        QTest::newRow("http other name") << "http://api.example.com/api/v1" << false << https;
        QTest::newRow("http other address, environment") << "http://192.168.1.5:%1/api/v1" << true << https;
        QTest::newRow("ftp") << "ftp://127.0.0.1:%1/api/v1" << false << https;
        QTest::newRow("file") << "file:///tmp/api/v1" << false << invalid;
        QTest::newRow("credentials in the address") << "https://user:pw@127.0.0.1:%1/api/v1" << false << invalid;
    }
    void baseUrls() {
        QFETCH(QString, base);
        QFETCH(bool, fromEnvironment);
        QFETCH(QString, refusal);
        // Counts connections and answers in plain HTTP. For refused addresses the count must stay
        // 0, which a check of the toast alone would not show.
        test::RawHttpServer listener([](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            socket->write(test::RawHttpServer::answer(200, R"({"success":true})"));
        });
        // `arg` is called only when there is a marker to fill, because QString warns about a
        // missing one.
        const QString url = base.contains(QLatin1String("%1")) ? base.arg(listener.port()) : base;
        // Clears the address that `init` set. The environment rows set nothing in the
        // installation, so the variable must be the only source left.
        installation::reset();
        if (fromEnvironment)
            qputenv("KEMORA_API_BASE_URL", url.toUtf8());
        else
            installation::setApiBaseUrl(url);
        // A failed check returns from the function early. The guard removes the variable on that
        // way out as well, so that it cannot give later tests an address.
        auto unset = qScopeGuard([] { qunsetenv("KEMORA_API_BASE_URL"); });
        ApiReq::setTransferTimeoutMs(500);  // the listener never finishes a TLS handshake
        const ApiAnswer answer = test::await(ApiReq::post("sale", R"({"total":1})"), 5000);
        if (refusal.isEmpty()) {
            QVERIFY(installation::apiBaseUrlProblem().isEmpty());
            QCOMPARE(listener.connections, 1);  // used: plain http answers, https times out in its handshake
            // Both kinds of accepted address connect once, but only the http rows can succeed,
            // since the listener speaks no TLS. For https the single connection is the proof that
            // the address was used.
            QCOMPARE(answer.has_value(), url.startsWith(QLatin1String("http:")));
        } else {
            QCOMPARE(installation::apiBaseUrlProblem(), refusal);
            QVERIFY(!answer.has_value());
            QCOMPARE(toasts->messages(), QStringList{refusal});
            QCOMPARE(listener.connections, 0);
        }
    }

    // Only a same-origin 307/308 is followed (method, body and our headers sent again by us);
    // every other redirect fails with its own message, and another origin receives nothing.
    void redirects_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sameOrigin");
        QTest::addColumn<QByteArray>("method");
        // Five statuses, two targets and two methods give 20 rows. Four of them are followed: 307
        // and 308 to the same origin, each for GET and POST.
        for (int status : {301, 302, 303, 307, 308})
            for (bool same : {true, false})
                for (const QByteArray& m : {QByteArray("GET"), QByteArray("POST")})
                    QTest::addRow("%d %s %s", status, same ? "same origin" : "other origin", m.constData())
                        << status << same << m;
    }
    void redirects() {
        QFETCH(int, status);
        QFETCH(bool, sameOrigin);
        QFETCH(QByteArray, method);
        session.tokenText = QStringLiteral("secret-token");
        session.testModeOn = true;  // the moved text is shown in every mode
        // Offers the same target with a good answer. A call that did follow the redirect to this
        // origin would succeed, and its request would be recorded here.
        TestServer other;
        const QJsonObject done{{"success", true}, {"where", "target"}};
        server->on(QStringLiteral("api/v1/target"), ScriptedAnswer::json(done));
        other.on(QStringLiteral("api/v1/target"), ScriptedAnswer::json(done));
        // Same origin written relative, as servers often do; the other origin absolute.
        server->on(QStringLiteral("api/v1/sale"),
                   redirectTo(status, sameOrigin ? QByteArray("/api/v1/target")
                                                 : (other.baseUrl().toString() + "/api/v1/target").toUtf8()));

        const QByteArray body = QByteArrayLiteral(R"({"total":1250.5})");
        const ApiAnswer answer = test::await(call(method, "sale", body));
        // 301, 302 and 303 are refused even within one origin. HTTP lets a client turn a POST into
        // a GET after these, which would lose the body, while 307 and 308 keep the method.
        const bool followed = sameOrigin && (status == 307 || status == 308);
        QVERIFY(other.requests.isEmpty());
        if (followed) {
            QVERIFY(answer.has_value());
            QCOMPARE(answer->toObject(), done);
            QVERIFY(toasts->toasts.isEmpty());
            const auto again = server->requestsTo(QStringLiteral("api/v1/target"));
            QCOMPARE(again.size(), 1);
            QCOMPARE(again.first().method, method);
            // `call` drops the body for GET, so the repeated GET must be empty, while the repeated
            // POST must carry the same bytes as the first request.
            QCOMPARE(again.first().body, method == "POST" ? body : QByteArray());
            QCOMPARE(again.first().header("Authorization"), QByteArray("Bearer secret-token"));
            QCOMPARE(again.first().header("x-api-key"), QByteArray("key-123"));
        } else {
            QVERIFY(!answer.has_value());
            QCOMPARE(toasts->messages(), QStringList{ApiReq::movedText()});
            // For a redirect within the origin this shows that the call stopped at the first
            // answer and did not merely reject what the target returned.
            QVERIFY(server->requestsTo(QStringLiteral("api/v1/target")).isEmpty());
        }
    }

    void redirectLoopEnds() {
        server->on(QStringLiteral("api/v1/loop"), redirectTo(307, "/api/v1/loop"));
        // Every hop gets the same 307 again. Five are followed, and the redirect that answers the
        // fifth hop ends the call with the moved text.
        QVERIFY(!test::await(ApiReq::get("loop")).has_value());
        QCOMPARE(toasts->messages(), QStringList{ApiReq::movedText()});
        QCOMPARE(server->requests.size(), 6);  // the request and five hops
    }

    // An upload obeys the same rule as the JSON calls. Its body comes from a file and must be sent
    // a second time in full, so the row in the repeated request is looked for, not just the
    // request itself.
    void uploadFollowsOnlySameOrigin307() {
        QTemporaryDir dir;
        const QString filePath = dir.filePath(QStringLiteral("a.csv"));
        QVERIFY(test::writeFile(filePath, "name,price\nTea,10\n"));
        TestServer other;
        server->on(QStringLiteral("api/v1/import"), redirectTo(307, "/api/v1/import2"));
        server->on(QStringLiteral("api/v1/away"),
                   redirectTo(307, (other.baseUrl().toString() + "/api/v1/import2").toUtf8()));
        server->on(QStringLiteral("api/v1/import2"), ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // Every path on the other origin would answer with success, so an upload that did go there
        // could not fail by chance and hide it.
        other.setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}}));
        QVERIFY(test::await(ApiReq::postFormData("import", "theCsv", filePath, "{}")).has_value());
        const auto sent = server->requestsTo(QStringLiteral("api/v1/import2"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().body.contains("Tea,10"));
        QVERIFY(!test::await(ApiReq::postFormData("away", "theCsv", filePath, "{}")).has_value());
        QCOMPARE(toasts->messages(), QStringList{ApiReq::movedText()});
        QVERIFY(other.requests.isEmpty());
    }

    // A body that did not arrive whole is a failure, whatever the status line said: "125" of
    // "1250.5" must not come back as an answer. The connection is closed with the data, a little
    // later, or reset: the HTTP stack notices some of these orders and not others.
    void cutBodies_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("wire");    // after the status line and the Content-Type
        QTest::addColumn<QString>("end");        // "keep", "close", "close later", "reset"
        QTest::addColumn<QByteArray>("answer");  // the answer as JSON; empty: a failure
        const QByteArray chunked = "Transfer-Encoding: chunked\r\n\r\n";
        for (const QByteArray& m : {QByteArray("GET"), QByteArray("POST")}) {
            const char* n = m.constData();
            QTest::addRow("%s whole", n) << m << QByteArray("Content-Length: 6\r\n\r\n1250.5") << "keep"
                                         << QByteArray("1250.5");
            // Chunk sizes are hexadecimal: "10" stands for the 16 bytes of {"total":1250.5}, and
            // the chunk of size 0 marks the end of the body.
            QTest::addRow("%s whole, chunked", n) << m << chunked + "10\r\n{\"total\":1250.5}\r\n0\r\n\r\n"
                                                  << "close" << QByteArray("{\"total\":1250.5}");
            // Compressed, and larger so than plain: the length announced is the compressed one.
            const QByteArray plain = "\"Zq8#k2\"";
            // `qCompress` puts four bytes with the plain length before the zlib stream. HTTP's
            // deflate is the stream alone, so they are cut off. The plain text has 8 bytes and its
            // stream more, so comparing decoded bytes with the announced length would take this
            // whole answer for a short one.
            const QByteArray deflated = qCompress(plain).mid(4);
            QTest::addRow("%s whole, deflated", n)
                << m
                << "Content-Encoding: deflate\r\nContent-Length: " + QByteArray::number(deflated.size()) + "\r\n\r\n" +
                       deflated
                << "keep" << plain;
            QTest::addRow("%s short Content-Length", n)
                << m << QByteArray("Content-Length: 6\r\n\r\n125") << "close" << QByteArray();
            QTest::addRow("%s short Content-Length, closed later", n)
                << m << QByteArray("Content-Length: 6\r\n\r\n125") << "close later" << QByteArray();
            // A number carries no mark of its end: "125" may be all of it or the start of
            // "1250.5". Without the last chunk it must therefore fail, while an object is known to
            // be complete by its closing brace, as the rows further down show.
            QTest::addRow("%s chunked number without the last chunk", n) << m << chunked + "3\r\n125\r\n"
                                                                         << "close" << QByteArray();
            QTest::addRow("%s chunked number without the last chunk, closed later", n) << m << chunked + "3\r\n125\r\n"
                                                                                       << "close later" << QByteArray();
            QTest::addRow("%s chunked object without the last chunk", n) << m << chunked + "9\r\n{\"total\":\r\n"
                                                                         << "close" << QByteArray();
            // Without its last chunk, a value that came whole is taken however the connection ends.
            for (const char* close : {"close", "close later", "reset"})
                QTest::addRow("%s chunked whole object without the last chunk, %s", n, close)
                    << m << chunked + "10\r\n{\"total\":1250.5}\r\n"
                    << close << QByteArray("{\"total\":1250.5}");
            QTest::addRow("%s reset mid-body", n)
                << m << QByteArray("Content-Length: 6\r\n\r\n125") << "reset" << QByteArray();
        }
    }
    void cutBodies() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, wire);
        QFETCH(QString, end);
        QFETCH(QByteArray, answer);
        // The handler writes the head and the row's bytes, then ends the connection in the way the
        // row names; with "keep" it stays open. The 50 ms of "close later" let the client read the
        // data first and meet the close as a separate event.
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + wire);
            if (end == "close")
                socket->disconnectFromHost();
            else if (end == "close later")
                QTimer::singleShot(50, socket, [socket] { socket->disconnectFromHost(); });
            else if (end == "reset")
                test::RawHttpServer::reset(socket);
        });
        installation::setApiBaseUrl(raw.origin() + "/api/v1");
        const ApiAnswer got = test::await(call(method, "total", "{}"), 5000);
        // Wrapped in a list so that a bare number or text can be written as JSON too; the expected
        // answer gets the same brackets in the comparison.
        const QByteArray gotText = got ? QJsonDocument(QJsonArray{*got}).toJson(QJsonDocument::Compact) : QByteArray();
        if (!answer.isEmpty()) {
            QCOMPARE(gotText, "[" + answer + "]");
            QVERIFY(toasts->toasts.isEmpty());
        } else {
            QVERIFY2(!got.has_value(), gotText.constData());
            QCOMPARE(toasts->messages(), QStringList{ApiReq::failedText()});
        }
    }

    // Fifty calls at once, ten of them to answers that never come: Qt sends six at a time per
    // host, so most wait in its queue. Waiting is not counted: the forty quick ones all succeed,
    // the ten slow ones end by the time-out once they were sent.
    void queuedRequestsAreNotTimedOut() {
        // The ten toasts must say that they are time-outs, and that wording is shown in test mode
        // only.
        session.testModeOn = true;
        test::RawHttpServer raw([](QTcpSocket* socket, const QByteArray& line, const QByteArray&) {
            if (line.contains("/slow")) return;  // held: never answered
            socket->write(test::RawHttpServer::answer(200, R"({"success":true})"));
        });
        installation::setApiBaseUrl(raw.origin() + "/api/v1");
        ApiReq::setTransferTimeoutMs(400);
        // All fifty calls start while the two lists are filled, before the first `co_await`, so
        // they really overlap. The results are then collected one by one, which does not change
        // when the requests run.
        auto all = []() -> QCoro::Task<QPair<int, int>> {
            std::vector<QCoro::Task<ApiAnswer>> slow;
            std::vector<QCoro::Task<ApiAnswer>> quick;
            // The slow calls come first and take all six connections. The others wait at least the
            // 400 ms until those time out; if that wait were counted, quick calls would run out of
            // time before they were sent.
            for (int i = 0; i < 10; ++i) slow.push_back(ApiReq::get(ApiPath("slow").segment(QString::number(i))));
            for (int i = 0; i < 40; ++i) quick.push_back(ApiReq::get(ApiPath("quick").segment(QString::number(i))));
            int slowAnswered = 0;
            int quickAnswered = 0;
            for (auto& t : slow) slowAnswered += (co_await std::move(t)).has_value() ? 1 : 0;
            for (auto& t : quick) quickAnswered += (co_await std::move(t)).has_value() ? 1 : 0;
            co_return qMakePair(slowAnswered, quickAnswered);
        };
        QElapsedTimer timer;
        timer.start();
        const auto [slowAnswered, quickAnswered] = test::await(all(), 15000);
        QCOMPARE(quickAnswered, 40);
        QCOMPARE(slowAnswered, 0);
        QCOMPARE(toasts->toasts.size(), 10);
        for (const QString& m : toasts->messages()) QVERIFY2(m.startsWith("TimeoutException"), qPrintable(m));
        // Every call reached the server exactly once: none was given up while still in the queue
        // and none was sent again.
        QCOMPARE(raw.requestLines.size(), 50);
        qInfo("50 calls, 10 held: %lld ms", timer.elapsed());
    }

    // A time-out after the status line is told as one (not as a body that is no JSON), a trickle
    // is ended by the whole-request deadline, and a slow but steady answer within it arrives.
    // Each row's other limit is far from what it meets, so that a loaded machine (a server thread
    // late by a few hundred milliseconds) cannot trip the limit the row is not about.
    void trickles_data() {
        QTest::addColumn<int>("bodyBytes");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("transferMs");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<QString>("expected");  // "answer" or the start of the test-mode toast
        // The numbers in the expected texts tell which limit ended the call: 300 is this row's
        // transfer limit and 1000 the next row's deadline. The other limit is 20000 in both rows,
        // so a mix-up would show in the message.
        QTest::newRow("stalls after the headers")
            << 0 << 10 << 300 << 20000 << "TimeoutException: the server did not answer within 300 ms";
        QTest::newRow("trickle past the deadline")
            << 400 << 40 << 20000 << 1000 << "TimeoutException: the request did not complete within 1000 ms";
        QTest::newRow("steady within the deadline") << 8 << 40 << 20000 << 20000 << "answer";
    }
    void trickles() {
        QFETCH(int, bodyBytes);
        QFETCH(int, intervalMs);
        QFETCH(int, transferMs);
        QFETCH(int, deadlineMs);
        QFETCH(QString, expected);
        session.testModeOn = true;
        ApiReq::setTransferTimeoutMs(transferMs);
        ApiReq::setRequestDeadlineMs(deadlineMs);
        // A JSON text of `bodyBytes` bytes ("[1,1,…]" padded with blanks), with a Content-Length
        // one byte longer when it is to stall.
        QByteArray body = bodyBytes > 0 ? QByteArray("[1]") + QByteArray(bodyBytes - 3, ' ') : QByteArray();
        // With an empty body the head still promises 10 bytes. None of them follow, so the request
        // stalls after its headers.
        const qsizetype announced = bodyBytes > 0 ? body.size() : 10;
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            test::RawHttpServer::trickle(socket,
                                         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                             QByteArray::number(announced) + "\r\n\r\n",
                                         body, intervalMs);
        });
        installation::setApiBaseUrl(raw.origin() + "/api/v1");
        QList<QByteArray> warnings;
        // A Qt message handler is a plain function pointer, so the lambda can capture nothing. The
        // list of this run reaches it through a static pointer, set anew for each row.
        static QList<QByteArray>* sink = nullptr;
        sink = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { sink->append(m.toUtf8()); });
        QElapsedTimer timer;
        timer.start();
        const ApiAnswer answer = test::await(ApiReq::get("report"), 30000);
        const qint64 took = timer.elapsed();
        // The old handler is put back before the first check. A failed check returns at once, and
        // the handler would then go on writing into a list that no longer exists.
        qInstallMessageHandler(previous);
        if (expected == "answer") {
            QVERIFY(answer.has_value());
            QVERIFY(toasts->toasts.isEmpty());
        } else {
            QVERIFY(!answer.has_value());
            QCOMPARE(toasts->messages(), QStringList{expected});
            // 3 s is far below the 20 s of the row's other limit, so the short one must have ended
            // the call.
            QVERIFY2(took < 3000, qPrintable(QString::number(took)));
        }
        // A request given up half-way must also leave nothing in Qt's log. This holds for all
        // three rows, the successful one included.
        QVERIFY2(warnings.isEmpty(), warnings.join('\n').constData());
    }

    // A long answer is taken out of its reply as it comes, in slices: whatever the pieces it comes
    // in (announced or chunked, in many writes or one), the answer read is the one sent, byte for byte.
    void longAnswersComeWhole_data() {
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<int>("pieceBytes");  // the server's writes; 0: all at once
        QTest::addColumn<int>("records");
        // About 1.5 MB: several of the reader's slices, and some pieces split a record. An announced
        // long answer's buffer is made on a worker while its first pieces wait; a short one's is not,
        // nor one of many megabytes (taken as it comes).
        QTest::newRow("announced, at once") << false << 0 << 12000;
        QTest::newRow("announced, in pieces") << false << 70000 << 12000;
        QTest::newRow("chunked, in pieces") << true << 70000 << 12000;
        QTest::newRow("announced, short, in pieces") << false << 700 << 200;
        QTest::newRow("announced, many megabytes, in pieces") << false << 70000 << 40000;
    }
    // Builds a list of records, sends it in the row's form and compares the complete decoded
    // value. The names hold letters of three UTF-8 bytes, so a cut between two pieces can fall
    // inside a letter. The totals are multiples of 1.25, which doubles hold exactly.
    void longAnswersComeWhole() {
        QFETCH(bool, chunked);
        QFETCH(int, pieceBytes);
        QFETCH(int, records);
        QJsonArray docs;
        for (int i = 0; i < records; ++i)
            docs.append(QJsonObject{{"_id", QStringLiteral("p%1").arg(i)},
                                    {"name", QStringLiteral("ക്ലയന്റ് %1").arg(i)},
                                    {"total", i * 1.25}});
        const QByteArray body = QJsonDocument(QJsonObject{{"success", true}, {"data", docs}}).toJson();
        // Keeps the rows honest: 200 records must stay under 64 KB, 12000 must exceed a million
        // bytes and 40000 must exceed 4 MB. If the record changed, a row could slip into another
        // size class without failing otherwise.
        QVERIFY(records < 1000    ? body.size() < 64 * 1024
                : records < 20000 ? body.size() > 1'000'000
                                  : body.size() > 4 * 1024 * 1024);
        QByteArray wire;
        if (!chunked) {
            wire = body;
        } else {
            // Chunks of 50000 bytes are written in pieces of 70000, so the pieces also cut through
            // chunk heads and chunk ends. The size line is hexadecimal: 50000 is written as
            // "c350".
            for (qsizetype at = 0; at < body.size(); at += 50000) {
                const QByteArray part = body.mid(at, 50000);
                wire += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
            }
            wire += "0\r\n\r\n";
        }
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" +
                                (chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                                         : "Content-Length: " + QByteArray::number(body.size()) + "\r\n") +
                                "\r\n";
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            socket->write(head);
            if (pieceBytes == 0) {
                socket->write(wire);
                return;
            }
            // A piece a turn of the server's loop, so the client reads while the rest comes.
            auto* timer = new QTimer(socket);
            // The position is shared because the timer goes on firing after this handler has
            // returned and its locals are gone. The timer is a child of the socket and goes with
            // it. `wire` is used by reference and outlives `raw`, which is declared after it and
            // so is destroyed first.
            auto at = std::make_shared<qsizetype>(0);
            QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, at, &wire, pieceBytes] {
                socket->write(wire.mid(*at, pieceBytes));
                *at += pieceBytes;
                if (*at >= wire.size()) timer->stop();
            });
            // An interval of 0 fires once in each turn of the event loop, as soon as the pending
            // events are done.
            timer->start(0);
        });
        installation::setApiBaseUrl(raw.origin() + "/api/v1");
        const ApiAnswer answer = test::await(ApiReq::get("purchase/search"), 30000);
        QVERIFY(answer.has_value());
        QVERIFY(toasts->toasts.isEmpty());
        // The number of records is compared first, since a wrong count says more than two long
        // values that differ.
        QCOMPARE(answer.member(QLatin1String("data")).toArray().size(), docs.size());
        QCOMPARE(*answer, QJsonValue(QJsonDocument::fromJson(body).object()));
    }

    // An answer nested deeper than the record layer reads is refused whole and told, never cut
    // silently; a large one is decoded the same way (on a worker). An answer over the size cap is
    // refused and told whether its length was announced or not (chunked).
    void unreadableAnswersAreTold_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<QString>("toast");
        const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
        // Puts the tested data inside an ordinary success object, which adds one level of nesting
        // and 33 bytes to the padding and the data.
        const auto padded = [](int padding, const QByteArray& data) -> QByteArray {
            return "{\"success\":true,\"pad\":\"" + QByteArray(padding, 'x') + "\",\"data\":" + data + "}";
        };
        const QString unreadable = ApiReq::answerUnreadableText();
        const QString tooLarge = ApiReq::answerTooLargeText();
        QTest::newRow("deep, small") << padded(0, QByteArray(1000, '[') + QByteArray(1000, ']')) << false << unreadable;
        QTest::newRow("deep, large") << padded(0, deep) << false << unreadable;  // over 64 KB, under the cap
        // The surrounding object counts as a level: 400 lists make 401 levels and are refused,
        // while the 399 of the next row make 400 and are read.
        QTest::newRow("deep, just past the cap")
            << padded(0, QByteArray(400, '[') + QByteArray(400, ']')) << false << unreadable;
        QTest::newRow("at the depth cap")
            << padded(0, QByteArray(399, '[') + QByteArray(399, ']')) << false << QString();
        // 300000 letters make an answer of 300034 bytes, just over the cap of 300000 set in the
        // test. The row with 299000 letters has 299034 bytes and passes.
        QTest::newRow("over the size cap") << padded(300000, "1") << false << tooLarge;
        QTest::newRow("over the size cap, chunked") << padded(300000, "1") << true << tooLarge;
        QTest::newRow("at the size cap") << padded(299000, "1") << false << QString();
    }
    void unreadableAnswersAreTold() {
        QFETCH(QByteArray, body);
        QFETCH(bool, chunked);
        QFETCH(QString, toast);
        ApiReq::setMaxAnswerBytes(300000);
        // The cap is shared by all calls and `init` does not set it. The guard puts it back even
        // when a check fails and returns early.
        auto restore = qScopeGuard([] { ApiReq::setMaxAnswerBytes(-1); });
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n");
            if (!chunked) {
                socket->write("Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                return;
            }
            // No length announced: the cap is met while the answer arrives.
            socket->write("Transfer-Encoding: chunked\r\n\r\n");
            // The answer goes out in chunks of 4096 bytes, and its total length is stated nowhere:
            // the reader has to count what has come.
            for (qsizetype at = 0; at < body.size(); at += 4096) {
                const QByteArray chunk = body.mid(at, 4096);
                socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
            }
            socket->write("0\r\n\r\n");
        });
        installation::setApiBaseUrl(raw.origin() + "/api/v1");
        const ApiAnswer answer = test::await(ApiReq::get("deep"), 10000);
        if (toast.isEmpty()) {
            QVERIFY(answer.has_value());
            QCOMPARE(answer->toObject().value("success").toBool(), true);
            QVERIFY(toasts->toasts.isEmpty());
        } else {
            QVERIFY(!answer.has_value());
            QCOMPARE(toasts->messages(), QStringList{toast});
        }
    }

    // An answer that announces more than the cap is told so as soon as its headers come, whatever
    // its body does then (here it stalls): never a time-out after the transfer limit, which is far.
    void announcedOverTheCapIsToldAtOnce_data() {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QString>("toast");
        for (const char* m : {"GET", "POST", "PATCH", "DELETE", "upload"})
            QTest::newRow(m) << QByteArray(m) << ApiReq::answerTooLargeText();
        // A picture has a limit of its own, given with the call, and its refusal names that limit,
        // unlike the shared text of the other calls.
        QTest::newRow("picture") << QByteArray("picture") << QStringLiteral("The picture is larger than 4096 bytes");
    }
    void announcedOverTheCapIsToldAtOnce() {
        // This local hides the file's function of the same name, so the last branch reaches the
        // function through its namespace.
        QFETCH(QByteArray, call);
        QFETCH(QString, toast);
        session.testModeOn = true;  // a picture's refusal is told in test mode only
        ApiReq::setTransferTimeoutMs(20000);
        ApiReq::setUploadTimeoutMs(20000);
        // One byte over the limit in each case, the smallest length that must be refused: 4097 for
        // a picture capped at 4096, and the general cap plus one for the rest.
        const qint64 announced = call == "picture" ? 4097 : ApiReq::maxAnswerBytes() + 1;
        test::RawHttpServer raw([announced](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(announced) + "\r\n\r\n");
        });
        installation::setApiBaseUrl(raw.origin() + "/api/v1");
        bool got = false;
        if (call == "picture")
            got = test::await(ApiReq::getImageBytes(raw.origin() + "/pic.png", 4096, 600000), 60000).has_value();
        else if (call == "upload")
            got = test::await(ApiReq::postFormData("files", "file", QString(), "{}", QString()), 60000).has_value();
        else
            got = test::await(tst_base_api::call(call, "list", "{}"), 60000).has_value();
        QVERIFY(!got);
        // Needs no clock: a call that waited out the 20 s would fail as well, but with another
        // text. In the DELETE row this text is shown too, although that method tells no other
        // reasons.
        QCOMPARE(toasts->messages(), QStringList{toast});
    }

    // The test server's own reading of what arrived: many tests count one method's requests by it.
    void requestsToCountsMethodsApart() {
        server->on(QStringLiteral("api/v1/items"), ScriptedAnswer::json(QJsonObject{{"success", true}}));
        server->on(QStringLiteral("api/v1/other"), ScriptedAnswer::json(QJsonObject{{"success", true}}));
        QVERIFY(test::await(ApiReq::get("items")).has_value());
        QVERIFY(test::await(ApiReq::post("items", QByteArrayLiteral("{\"n\":1}"))).has_value());
        QVERIFY(test::await(ApiReq::post("items", QByteArrayLiteral("{\"n\":2}"))).has_value());
        QVERIFY(test::await(ApiReq::get("other")).has_value());
        QCOMPARE(server->requestsTo(QStringLiteral("api/v1/items")).size(), 3);
        QCOMPARE(server->requestsTo(QStringLiteral("/api/v1/items")).size(), 3);
        const auto gets = server->requestsTo(QStringLiteral("api/v1/items"), "GET");
        QCOMPARE(gets.size(), 1);
        QCOMPARE(gets.first().method, QByteArray("GET"));
        const auto posts = server->requestsTo(QStringLiteral("/api/v1/items"), "POST");
        QCOMPARE(posts.size(), 2);
        QCOMPARE(posts.at(0).json().toObject().value("n").toInt(), 1);
        QCOMPARE(posts.at(1).json().toObject().value("n").toInt(), 2);
        QVERIFY(server->requestsTo(QStringLiteral("api/v1/items"), "PATCH").isEmpty());
        QCOMPARE(server->requestsTo(QStringLiteral("api/v1/other"), "GET").size(), 1);
        QVERIFY(server->requestsTo(QStringLiteral("api/v1/other"), "POST").isEmpty());
    }

    // Sends values full of characters that have a meaning in an address and reads them back on the
    // server. They must arrive as typed, in the order they were added, with the single `query`
    // after the set from `params`.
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
        // The count finds a value that broke out: were the "&" in the filter sent bare,
        // "location=evil" would arrive as a seventh item.
        QCOMPARE(items.size(), 6);
        const QStringList keys{"search", "pageNo", "limit", "filter", "sort", "location"};
        for (int i = 0; i < keys.size(); ++i) QCOMPARE(items.at(i).first, keys.at(i));
        QCOMPARE(items.at(0).second, QStringLiteral("a&b#c+d"));
        QCOMPARE(items.at(3).second, QStringLiteral("all:Contains:x&location=evil"));
        QCOMPARE(items.at(5).second, QStringLiteral("loc 1/2"));
        // A bare "#" would begin the fragment, which is not sent to a server, and everything after
        // it would be lost.
        QVERIFY(!req.rawQuery.contains('#'));
    }

    void pathSegmentsAreEncoded() {
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}}));
        QVERIFY(
            test::await(ApiReq::del(ApiPath("repair/jobsheet/delete/").segment("a/b?c#d"), QByteArray())).has_value());
        QCOMPARE(server->requests.size(), 1);
        // The raw path is compared because the decoded one would show "/" for "%2F" and hide
        // whether the segment stayed whole.
        QCOMPARE(server->requests.at(0).rawPath, QByteArray("/api/v1/repair/jobsheet/delete/a%2Fb%3Fc%23d"));
        QVERIFY(server->requests.at(0).rawQuery.isEmpty());
        // A dot segment would be folded into another path: refused unsent.
        QVERIFY(!test::await(ApiReq::del(ApiPath("repair/jobsheet/delete/").segment(".."), QByteArray())).has_value());
        // The count is still 1, so the refused path was stopped before sending.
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
        // An empty `reqType` means that the argument is left out of the call, so this row also
        // covers the default, which is POST.
        QTest::newRow("POST without file") << QString() << QByteArray("POST") << false;
    }
    void formDataParts() {
        QFETCH(QString, reqType);
        QFETCH(QByteArray, method);
        QFETCH(bool, withFile);
        session.tokenText = QStringLiteral("tok");
        QTemporaryDir dir;
        const QString filePath = dir.filePath(QStringLiteral("shop photo.png"));
        // The first byte is not valid UTF-8, so the later search for these bytes fails if the file
        // passes through a text conversion on its way into the form.
        QVERIFY(test::writeFile(filePath, "\x89PNG-bytes-of-the-picture"));
        server->on(QStringLiteral("api/v1/files"),
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"path", "p.png"}}}}));
        const QString data = QStringLiteral(R"({"folder":"jobsheet"})");
        const ApiAnswer answer =
            test::await(reqType.isEmpty()
                            ? ApiReq::postFormData("files", "theFile", withFile ? filePath : QString(), data)
                            : ApiReq::postFormData("files", "theFile", withFile ? filePath : QString(), data, reqType));
        QVERIFY(answer.has_value());
        QCOMPARE(answer->toObject().value("data").toObject().value("path").toString(), QStringLiteral("p.png"));
        const auto& req = server->requests.first();
        QCOMPARE(req.method, method);
        QVERIFY(req.header("Content-Type").startsWith("multipart/form-data; boundary="));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(req.header("x-api-key"), QByteArray("key-123"));
        // Pins the part to the byte: the header is followed directly by the blank line and the
        // JSON text, with no Content-Type of its own between them.
        QVERIFY(req.body.contains(
            QByteArray("Content-Disposition: form-data; name=\"data\"\r\n\r\n" + data.toUtf8() + "\r\n")));
        if (withFile) {
            QVERIFY(req.body.contains("name=\"theFile\"; filename=\"shop photo.png\""));
            QVERIFY(req.body.contains("\x89PNG-bytes-of-the-picture"));
            // One Content-Disposition belongs to each part: two with a file, and one without, so
            // no empty file part is sent when no path is given.
            QCOMPARE(req.body.count("Content-Disposition"), 2);
        } else {
            QVERIFY(!req.body.contains("filename="));
            QCOMPARE(req.body.count("Content-Disposition"), 1);
        }
    }

    // Form data has a narrower rule than the JSON calls: a list is refused even with status 200. A
    // JSON null with status 201 is accepted, and the answer then holds a null value, which differs
    // from having no answer.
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

    // The file is looked at before anything is sent: the server sees no request, not even one
    // without the file. Test mode is on so that the toast gives the reason.
    void formDataMissingFile() {
        session.testModeOn = true;
        QVERIFY(!test::await(ApiReq::postFormData("files", "theFile", "/nonexistent/x.png", QString())).has_value());
        QVERIFY(server->requests.isEmpty());
        QCOMPARE(toasts->toasts.size(), 1);
        QVERIFY(toasts->messages().first().startsWith("FileSystemException"));
    }

    // The logo is fetched from a full address outside the "/api/v1" base, and its bytes come back
    // as they are, without being read as JSON.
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
    // QNetworkAccessManager can serve file, qrc and data addresses without any server, so these
    // are refused by their scheme before it is asked. The refusal is silent: no request and no
    // toast.
    void logoRefusedSchemes() {
        QFETCH(QString, url);
        QVERIFY(!test::await(ApiReq::getLogoBytes(url)).has_value());
        QVERIFY(server->requests.isEmpty());
        QVERIFY(toasts->toasts.isEmpty());
    }

    void serverUrlPolicy_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://cdn.example.com/x.png" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/x.png" << true;
        QTest::newRow("http loopback 127/8") << "http://127.1.2.3/x.png" << true;
        QTest::newRow("http ::1") << "http://[::1]:8080/x.png" << true;
        // Host names are compared without regard to case.
        QTest::newRow("http localhost") << "http://LOCALHOST/x.png" << true;
        QTest::newRow("http other address") << "http://10.0.0.1/x.png" << false;
        QTest::newRow("http name") << "http://cdn.example.com/x.png" << false;
        // Only the start of this name looks like a loopback address. The host must be judged as a
        // whole, so a comparison of the first characters would let it through.
        QTest::newRow("http name that starts like loopback") << "http://127.0.0.1.example.com/x.png" << false;
        // The scheme alone is not enough: an https address without a host is refused as well.
        QTest::newRow("no host") << "https:///nohost.png" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/x.png" << false;
    }
    void serverUrlPolicy() {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        // The same whatever the installation's own base is.
        for (const QString& base :
             {QStringLiteral("http://127.0.0.1:1/api/v1"), QStringLiteral("https://api.example.com/api/v1")}) {
            installation::setApiBaseUrl(base);
            QCOMPARE(ApiReq::isAllowedServerUrl(QUrl(url)), allowed);
        }
    }

    // Unlike the REST calls, a logo may follow a 302 to another origin; its request carries no
    // session headers that could go along. The target must still pass the rule for addresses, so
    // the move to plain http on another machine fails, and without a toast.
    void logoFollowsOnlySafeRedirects() {
        TestServer cdn;
        cdn.on(QStringLiteral("logo.png"), ScriptedAnswer::raw("PNGDATA", 200, "image/png"));
        server->on(QStringLiteral("moved.png"), redirectTo(302, (cdn.baseUrl().toString() + "/logo.png").toUtf8()));
        server->on(QStringLiteral("unsafe.png"), redirectTo(302, "http://10.0.0.1/logo.png"));
        const auto bytes = test::await(ApiReq::getLogoBytes(server->baseUrl().toString() + "/moved.png"));
        QVERIFY(bytes.has_value());
        QCOMPARE(*bytes, QByteArray("PNGDATA"));
        QVERIFY(!test::await(ApiReq::getLogoBytes(server->baseUrl().toString() + "/unsafe.png")).has_value());
        QVERIFY(toasts->toasts.isEmpty());
    }

    // The answer promises 1000 bytes and brings 6 before the close. The start of a picture must
    // not be returned as a picture, and in test mode the failure gives one toast.
    void logoCutShort() {
        session.testModeOn = true;
        test::RawHttpServer raw([](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 1000\r\n\r\n\x89PNG\r\n");
            socket->disconnectFromHost();
        });
        QVERIFY(!test::await(ApiReq::getLogoBytes(raw.origin() + "/logo.png"), 5000).has_value());
        QCOMPARE(toasts->toasts.size(), 1);
        QCOMPARE(toasts->toasts.first().type, AlertType::error);
    }

    // A picture asked for with a cap never comes back larger, whether its size is announced, only
    // delivered, or all of it arrives before the transfer reports progress. The deadline is long, so
    // only the cap can stop it.
    void imageSizeCap_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("announced");  // a Content-Length, or a body ended by the close
        QTest::addColumn<bool>("kept");
        for (const bool announced : {true, false}) {
            const char* how = announced ? "with length" : "to the close";
            QTest::addRow("under the cap, %s", how) << 4000 << announced << true;
            QTest::addRow("at the cap, %s", how) << 4096 << announced << true;
            // The cap is inclusive: 4096 bytes are kept, and 4097 is the first size refused.
            QTest::addRow("one byte over, %s", how) << 4097 << announced << false;
            QTest::addRow("much larger, %s", how) << 3 * 1024 * 1024 << announced << false;
        }
    }
    void imageSizeCap() {
        QFETCH(int, size);
        QFETCH(bool, announced);
        QFETCH(bool, kept);
        const QByteArray body(size, 'p');
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            if (announced) {
                socket->write(test::RawHttpServer::answer(200, body, "image/png"));
            } else {
                // Neither a length nor chunks: the body lasts until the connection closes, so its
                // size is known only by counting what arrives.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            }
        });
        const auto bytes = test::await(ApiReq::getImageBytes(raw.origin() + "/pic.png", 4096, 600000));
        QCOMPARE(bytes.has_value(), kept);
        if (kept) QCOMPARE(bytes->size(), qsizetype(size));
        QVERIFY(toasts->toasts.isEmpty());  // outside test mode a skipped picture is silent
    }

    // Files the server keeps (attachments, documents) pass the same transfer checks as the JSON
    // calls: a body cut short or a reset is a failure with its reason, never a file.
    void fileBytes_data() {
        QTest::addColumn<QByteArray>("wire");  // after the status line
        QTest::addColumn<QString>("end");      // "keep", "close", "reset"
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("bytes");  // empty: none
        QTest::addColumn<QString>("failure");   // a regular expression for the failure text
        const QByteArray whole(1000, 'f');
        // Promises 1000 bytes and brings 100. The three failing rows share these bytes and differ
        // only in how the connection ends.
        const QByteArray cut = "Content-Length: 1000\r\n\r\n" + whole.left(100);
        // The HTTP stack notices a close that comes with the data; one that comes later it takes for
        // the end of the body, and only the count tells.
        QTest::newRow("whole") << "Content-Length: 1000\r\n\r\n" + whole << "keep" << 200 << whole << "^$";
        QTest::newRow("100 of 1000 bytes, closed") << cut << "close" << 0 << QByteArray() << ".";
        // Either side may notice this close first, so the pattern takes both wordings: the count
        // of bytes from our own check or the closed connection reported by the HTTP stack.
        QTest::newRow("100 of 1000 bytes, closed later")
            << cut << "close later" << 0 << QByteArray()
            << "^(HttpException: the answer was cut short \\(100 of 1000 bytes\\)|.*[Cc]losed.*)$";
        QTest::newRow("reset mid-body") << cut << "reset" << 0 << QByteArray() << ".";
    }
    void fileBytes() {
        QFETCH(QByteArray, wire);
        QFETCH(QString, end);
        QFETCH(int, status);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, failure);
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\n" + wire);
            if (end == "close")
                socket->disconnectFromHost();
            else if (end == "close later")
                QTimer::singleShot(50, socket, [socket] { socket->disconnectFromHost(); });
            else if (end == "reset")
                test::RawHttpServer::reset(socket);
        });
        // The outcome comes back in one value: either the bytes with an empty failure, or a
        // failure text with no bytes. The status is compared only when there are bytes, so the 0
        // in the failing rows asserts nothing.
        const FileDownload got = test::await(ApiReq::getFileBytes(raw.origin() + "/files/a.pdf"), 5000);
        QCOMPARE(got.bytes.value_or(QByteArray()), bytes);
        QCOMPARE(got.bytes.has_value(), !bytes.isEmpty());
        QCOMPARE(got.failure.isEmpty(), !bytes.isEmpty());
        QVERIFY2(QRegularExpression(failure).match(got.failure).hasMatch(), qPrintable(got.failure));
        if (!bytes.isEmpty()) QCOMPARE(got.status, status);
        QVERIFY(!got.refusedAddress);
        QVERIFY(toasts->toasts.isEmpty());  // the caller tells the user
    }

    // Tells two outcomes without bytes apart. With a 404 the transfer itself worked, so the status
    // is set and the failure text stays empty. A plain http address on another machine sets
    // `refusedAddress`, and the server's request count does not change.
    void fileBytesStatusAndAddress() {
        server->on(QStringLiteral("files/missing.pdf"), ScriptedAnswer::raw("nope", 404, "text/plain"));
        const FileDownload missing =
            test::await(ApiReq::getFileBytes(server->baseUrl().toString() + "/files/missing.pdf"));
        QCOMPARE(missing.status, 404);
        QVERIFY(!missing.bytes);
        QVERIFY(missing.failure.isEmpty());
        // Not the session's headers: a plain GET.
        QVERIFY(server->requests.first().header("Authorization").isEmpty());
        const FileDownload elsewhere =
            test::await(ApiReq::getFileBytes(QStringLiteral("http://198.51.100.7/files/a.pdf")));
        QVERIFY(elsewhere.refusedAddress);
        QVERIFY(!elsewhere.bytes);
        QCOMPARE(server->requests.size(), 1);
    }

    void overlappingCallsEachToast() {
        server->on(QStringLiteral("api/v1/a"), ScriptedAnswer::json(QJsonObject{{"response", "A failed"}}, 400));
        server->on(QStringLiteral("api/v1/b"), ScriptedAnswer::json(QJsonObject{{"response", "B failed"}}, 400));
        // Both calls are started before either is awaited, so they are open at the same time. Each
        // must show its own server's text, and neither toast may replace the other.
        auto both = []() -> QCoro::Task<int> {
            auto a = ApiReq::get("a");
            auto b = ApiReq::get("b");
            const ApiAnswer ra = co_await std::move(a);
            const ApiAnswer rb = co_await std::move(b);
            co_return int(ra.has_value()) + int(rb.has_value());
        };
        QCOMPARE(test::await(both()), 0);
        QStringList got = toasts->messages();
        // The order of two overlapping answers is not fixed, so the texts are sorted before they
        // are compared.
        got.sort();
        QCOMPARE(got, (QStringList{"A failed", "B failed"}));
    }
};

KEMORA_TEST_MAIN(TestBaseApi)
}  // namespace tst_base_api
#include "tst_base_api.moc"
