// ApiReq: the one door to the server's JSON REST interface. It composes the URL from the
// installation's base, adds the session's headers, sends, judges the status and shows its own
// error toast when it refuses an answer, so that a caller only looks at whether an answer came.
// No exception leaves it; every operation completes with nothing on failure.
#pragma once

#include "app/data/api/api_path.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QString>
#include <optional>

class QUrl;

namespace kemora {

// A decoded JSON answer; nothing when the request failed or the answer was refused.
using ApiAnswer = std::optional<QJsonValue>;

// An answer's body as JSON, decoded with the charset its Content-Type names (UTF-8 by default): any
// JSON value, or nothing with `error` set. No network and no toasts, so it can be fuzzed on its own.
std::optional<QJsonValue> decodeApiAnswer(const QByteArray& contentType, const QByteArray& body, QString* error);

class ApiReq {
public:
    // `body` and `data` are JSON texts prepared by the caller and sent unchanged (UTF-8).
    static QCoro::Task<ApiAnswer> get(ApiPath path);
    static QCoro::Task<ApiAnswer> post(ApiPath path, QString body);
    static QCoro::Task<ApiAnswer> patch(ApiPath path, QString body);
    static QCoro::Task<ApiAnswer> del(ApiPath path, QString body);
    // Multipart upload: one file part named `fieldName` (none when `filePath` is empty) and the
    // text field "data". `reqType` is the method, "POST" or "PATCH".
    static QCoro::Task<ApiAnswer> postFormData(ApiPath path, QString fieldName, QString filePath, QString data,
                                               QString reqType = QStringLiteral("POST"));
    // Plain GET of a full URL from the server (the business logo): the body on 200, else nothing,
    // silently. Only https URLs (http where the installation's base is http) are fetched.
    static QCoro::Task<std::optional<QByteArray>> getLogoBytes(QString url);

    // The policy for every address that comes from the server (logos, product images, photos).
    static bool isAllowedServerUrl(const QUrl& url);

    // Transfer time-outs: a request that moves no data for this long ends in the failure path.
    static int transferTimeoutMs();       // 30 s
    static int uploadTimeoutMs();         // 120 s
    static void setTransferTimeoutMs(int ms);  // test knobs
    static void setUploadTimeoutMs(int ms);
    static void resetTimeouts();

    // The fixed texts of the failure path.
    static QString failedText();          // "Failed, Please try again"
    static QString somethingWrongText();  // "Something is wrong"
};

}  // namespace kemora
