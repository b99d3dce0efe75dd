// ApiReq: the one door to the server's JSON REST interface. It composes the URL from the
// installation's base, adds the session's headers, sends, judges the status and shows its own
// error toast when it refuses an answer, so that a caller only looks at whether an answer came.
// No exception leaves it; every operation completes with nothing on failure.
#pragma once

#include "app/data/api/api_path.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class QUrl;

namespace kemora {

// A JSON answer; nothing when the request failed or the answer was refused. Used as an optional
// QJsonValue (`if (answer)`, `answer->toObject()`, `*answer`). The common answer, one object in plain
// UTF-8, is kept as its bytes: its members but "data" are decoded, "data" is only found, and the
// whole value is parsed on the first ask for it (once, shared by the copies). A reader of records
// takes them from `dataText()` instead, without any tree.
class ApiAnswer {
public:
    // An answer kept as text: its bytes, every member but "data" decoded, and where "data" lies.
    struct Text {
        QByteArray bytes;          // plain UTF-8 holding one object
        QJsonObject members;       // every member but "data", as Qt's parser gives it
        qsizetype dataBegin = -1;  // "data"'s value in `bytes`; -1 when absent
        qsizetype dataEnd = -1;
        QJsonValue::Type dataType = QJsonValue::Undefined;
    };

    ApiAnswer() noexcept = default;
    ApiAnswer(std::nullopt_t) noexcept {}  // NOLINT(google-explicit-constructor)
    template <class V>
    requires std::constructible_from<QJsonValue, V> ApiAnswer(V&& value)
        : ApiAnswer(QJsonValue(std::forward<V>(value)), 0) {}  // NOLINT(google-explicit-constructor)
    ApiAnswer(const std::optional<QJsonValue>& value);         // NOLINT(google-explicit-constructor)
    static ApiAnswer fromText(Text text);

    bool has_value() const noexcept { return m_body != nullptr; }
    explicit operator bool() const noexcept { return has_value(); }
    // The whole value (parsed now when the answer is kept as text). Only for an answer that came.
    const QJsonValue& value() const;
    const QJsonValue& operator*() const { return value(); }
    const QJsonValue* operator->() const { return &value(); }
    void reset() noexcept { m_body.reset(); }
    std::optional<QJsonValue> toOptional() const;

    // What the answer's value is, without parsing it.
    bool isObject() const;
    // A member of the answer's object (undefined when absent, or the answer is no object); "data"
    // is decoded for it when the answer is kept as text.
    QJsonValue member(QLatin1StringView key) const;
    // The kind of a member without decoding it (Undefined when absent, or the answer is no object).
    QJsonValue::Type memberType(QLatin1StringView key) const;
    // The text of "data" where the answer is kept as text, else empty. It points into the answer's
    // bytes: valid while this answer (or a copy) lives.
    QByteArray dataText() const;
    // The answer kept as text, or null.
    const Text* text() const;

    friend bool operator==(const ApiAnswer& a, std::nullopt_t) noexcept { return !a.has_value(); }

private:
    struct Body;
    ApiAnswer(QJsonValue value, int);
    std::shared_ptr<const Body> m_body;
};

// An answer's body as JSON, decoded with the charset its Content-Type names (UTF-8 by default): any
// JSON value, or nothing with `error` set. No network and no toasts, so it can be fuzzed on its own.
// `readApiAnswer` is the door's own reading (a plain object kept as text); `decodeApiAnswer` the same
// with the whole value parsed.
ApiAnswer readApiAnswer(const QByteArray& contentType, const QByteArray& body, QString* error);
std::optional<QJsonValue> decodeApiAnswer(const QByteArray& contentType, const QByteArray& body, QString* error);

// Requests started while a scope is open belong to `owner`: when the owner is destroyed before the
// answer comes, the request is aborted and completes with nothing, without any toast. A search field
// opens one around each search so that a closed form leaves no request behind.
class ApiRequestScope {
public:
    explicit ApiRequestScope(QObject* owner);
    ~ApiRequestScope();
    ApiRequestScope(const ApiRequestScope&) = delete;
    ApiRequestScope& operator=(const ApiRequestScope&) = delete;

private:
    QObject* m_previous;
};

// A file fetched from the server (an attachment, a document): the whole body of a 200 answer, or
// why not.
struct FileDownload {
    std::optional<QByteArray> bytes;
    int status = 0;               // the answer's HTTP status; 0 when no answer came
    QString failure;              // the transfer broke or was cut short, or was moved elsewhere
    bool refusedAddress = false;  // not a safe address: nothing was sent
};

class ApiReq {
public:
    // True while the answer being judged is that of a request whose owner went away: the services
    // layer then shows no failure toast either.
    static bool answerAbandoned();

    // Told of each request as it is handed to the network, in the order the requests start: its
    // method and address. For tests that check the order of requests sent together (they travel on
    // separate connections, so the server may get them in another order); the program sets none.
    using StartObserver = std::function<void(const QByteArray& method, const QUrl& url)>;
    static void setStartObserver(StartObserver observer);

    // `body` is the JSON text the services wrote, sent as it stands; `data` is a JSON text sent
    // as UTF-8.
    static QCoro::Task<ApiAnswer> get(ApiPath path);
    // A GET read for its records (the list and page services, which read them from the answer's
    // text). `get` decodes a large answer's tree on a worker before handing it over, so that a
    // caller reading the tree never parses megabytes on the window; this one leaves the tree out
    // (parsed on the first ask, as for a small answer).
    static QCoro::Task<ApiAnswer> getRecords(ApiPath path);
    static QCoro::Task<ApiAnswer> post(ApiPath path, QByteArray body);
    static QCoro::Task<ApiAnswer> patch(ApiPath path, QByteArray body);
    static QCoro::Task<ApiAnswer> del(ApiPath path, QByteArray body);
    // Multipart upload: one file part named `fieldName` (none when `filePath` is empty) and the
    // text field "data". `reqType` is the method, "POST" or "PATCH".
    static QCoro::Task<ApiAnswer> postFormData(ApiPath path, QString fieldName, QString filePath, QString data,
                                               QString reqType = QStringLiteral("POST"));
    // Plain GET of a full URL from the server (the business logo): the whole body on 200, else
    // nothing, silently (test mode: the exception's text). Only safe addresses are fetched and
    // followed (`isAllowedServerUrl`); a body cut short is a failure.
    // `progress`, when given, hears the bytes received and the whole size (-1 until it is known).
    static QCoro::Task<std::optional<QByteArray>> getLogoBytes(QString url,
                                                               std::function<void(qint64, qint64)> progress = {});
    // The same for a picture a template shows, with a size cap and a time limit of its own: a body
    // over `maxBytes`, or a transfer not done within `deadlineMs` of being sent, gives nothing.
    static QCoro::Task<std::optional<QByteArray>> getImageBytes(QString url, qint64 maxBytes, int deadlineMs);
    // Plain GET of a file the server keeps (no session headers), with the checks of every transfer
    // here: a transport error, a body shorter than its Content-Length or a stalled transfer is a
    // failure, never a file. No toast: the caller tells the user.
    static QCoro::Task<FileDownload> getFileBytes(QString url);

    // The policy for every address that comes from the server (logos, product images, photos):
    // https, or plain http to this computer.
    static bool isAllowedServerUrl(const QUrl& url);

    // Time-outs, counted from the moment a request is sent (never while it waits for one of the
    // client's connections): no progress for the transfer time-out, or the whole request longer
    // than its deadline, ends it in the failure path.
    static int transferTimeoutMs();            // 30 s without progress (JSON calls, logo)
    static int uploadTimeoutMs();              // 120 s without progress (uploads)
    static int requestDeadlineMs();            // 120 s in all (JSON calls, logo)
    static int uploadDeadlineMs();             // 10 min in all (uploads)
    static void setTransferTimeoutMs(int ms);  // test knobs
    static void setUploadTimeoutMs(int ms);
    static void setRequestDeadlineMs(int ms);
    static void setUploadDeadlineMs(int ms);
    static void resetTimeouts();

    // The fixed texts of the failure path.
    static QString failedText();          // "Failed, Please try again"
    static QString somethingWrongText();  // "Something is wrong"
    // A redirect that is not followed (any but a same-origin 307/308): shown in every mode.
    static QString movedText();
    // An answer over maxAnswerBytes(), and one nested deeper than any record reads: told in every mode.
    static QString answerTooLargeText();    // "The server's answer is too large"
    static QString answerUnreadableText();  // "The server's answer could not be read"
    // The largest answer read: the largest real ones (a full list) are about 20 MB.
    static qint64 maxAnswerBytes();
    static void setMaxAnswerBytes(qint64 bytes);  // test knob; below 0 restores the default
};

}  // namespace kemora
