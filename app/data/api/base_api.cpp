#include "app/data/api/base_api.h"

#include "app/helpers/http_overrides.h"
#include "app/helpers/session_access.h"
#include "app/platform/installation_settings.h"
#include "app/platform/toasts.h"

#include <QCoro/QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>
#include <QStringDecoder>
#include <QUrl>

namespace kemora {
namespace {

constexpr int kDefaultTransferTimeoutMs = 30000;
constexpr int kDefaultUploadTimeoutMs = 120000;
int g_transferTimeoutMs = kDefaultTransferTimeoutMs;
int g_uploadTimeoutMs = kDefaultUploadTimeoutMs;

using ReplyPtr = QScopedPointer<QNetworkReply, QScopedPointerDeleteLater>;

enum class Verb { get, post, patch, del };

// The request address: base + "/" + the encoded path. Empty with `error` set when the
// installation has no base or the result is not a valid URL.
QUrl requestUrl(const ApiPath& path, QString* error) {
    if (!path.isValid()) {
        *error = QStringLiteral("Invalid request path: a dot segment");
        return {};
    }
    const QString base = installation::apiBaseUrl();
    if (base.isEmpty()) {
        *error = QStringLiteral("The server address of this installation is not set");
        return {};
    }
    const QUrl url = QUrl::fromEncoded((base + QLatin1Char('/') + path.toString()).toUtf8(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        *error = QStringLiteral("Invalid request address: ") + url.errorString();
        return {};
    }
    return url;
}

QByteArray bearer() { return "Bearer " + SessionAccess::currentToken().toUtf8(); }

QNetworkRequest jsonRequest(const QUrl& url, bool withBody) {
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", withBody ? "application/json; charset=utf-8" : "application/json");
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Authorization", bearer());
    request.setRawHeader("x-api-key", installation::apiKey().toUtf8());
    request.setTransferTimeout(g_transferTimeoutMs);
    return request;
}

// The charset named in the answer's Content-Type, UTF-8 (the JSON default) when none is named
// or the name is unknown.
QString decodeBody(const QByteArray& type, const QByteArray& body) {
    QByteArray charset;
    for (QByteArray param : type.split(';')) {
        param = param.trimmed();
        if (param.toLower().startsWith("charset=")) {
            charset = param.mid(8).trimmed();
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

// Any JSON value (objects, arrays and bare scalars alike); nothing with `error` set otherwise.
std::optional<QJsonValue> parseJson(const QString& text, QString* error) {
    // QJsonDocument reads only objects and arrays: wrap, then insist on exactly one element.
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text.toUtf8() + "]", &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
        *error = parseError.error != QJsonParseError::NoError
                     ? QStringLiteral("FormatException: %1 (at offset %2)")
                           .arg(parseError.errorString())
                           .arg(qMax(0, parseError.offset - 1))
                     : QStringLiteral("FormatException: the answer is not one JSON value");
        return std::nullopt;
    }
    return doc.array().at(0);
}

QString transportError(const QNetworkReply* reply, int timeoutMs) {
    // The transfer time-out aborts the reply; say what happened rather than "Operation canceled".
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return QStringLiteral("TimeoutException: the server did not answer within %1 ms").arg(timeoutMs);
    return reply->errorString();
}

// The failure path: "Failed, Please try again", or the exception's own text in test mode
// (never for DELETE).
ApiAnswer failWith(const QString& exceptionText, bool mayShowException) {
    const bool own = mayShowException && SessionAccess::testMode() && !exceptionText.isEmpty();
    snackbarV2(AlertType::error, own ? exceptionText : ApiReq::failedText());
    return std::nullopt;
}

// Judges a finished reply: the decoded answer when the status is accepted, else the toasts of
// a refused answer or of the failure path.
ApiAnswer judge(QNetworkReply* reply, bool accept201, bool mayShowException, int timeoutMs, bool objectOnly) {
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttr.isValid()) return failWith(transportError(reply, timeoutMs), mayShowException);
    const int status = statusAttr.toInt();
    QString error;
    const std::optional<QJsonValue> value = decodeApiAnswer(reply->rawHeader("Content-Type"), reply->readAll(), &error);
    const bool accepted = status == 200 || (accept201 && status == 201);
    if (accepted) {
        if (!value) return failWith(error, mayShowException);
        if (objectOnly && !value->isObject() && !value->isNull())
            return failWith(QStringLiteral("TypeError: the answer is not a JSON object"), mayShowException);
        return value;
    }
    if (!value) return failWith(error, mayShowException);
    if (!value->isObject())
        return failWith(QStringLiteral("TypeError: the refused answer (status %1) is not a JSON object").arg(status),
                        mayShowException);
    const QJsonValue response = value->toObject().value(QStringLiteral("response"));
    if (response.isUndefined() || response.isNull()) {
        snackbarV2(AlertType::error, ApiReq::somethingWrongText());
        return std::nullopt;
    }
    if (!response.isString())
        return failWith(QStringLiteral("TypeError: \"response\" is not a text"), mayShowException);
    // An empty text would make an empty toast: say something instead.
    const QString message = response.toString().trimmed().isEmpty() ? ApiReq::somethingWrongText() : response.toString();
    snackbarV2(AlertType::error, message);
    return std::nullopt;
}

QCoro::Task<ApiAnswer> sendJson(Verb verb, ApiPath path, QString body) {
    const bool mayShowException = verb != Verb::del;
    QString error;
    const QUrl url = requestUrl(path, &error);
    if (url.isEmpty()) co_return failWith(error, mayShowException);

    const QNetworkRequest request = jsonRequest(url, verb != Verb::get);
    const int timeoutMs = g_transferTimeoutMs;
    QNetworkAccessManager* client = MyHttpOverrides::client();
    const QByteArray bytes = body.toUtf8();
    ReplyPtr reply;
    switch (verb) {
    case Verb::get: reply.reset(client->get(request)); break;
    case Verb::post: reply.reset(client->post(request, bytes)); break;
    case Verb::patch: reply.reset(client->sendCustomRequest(request, "PATCH", bytes)); break;
    case Verb::del: reply.reset(client->sendCustomRequest(request, "DELETE", bytes)); break;
    }
    co_await reply.get();
    co_return judge(reply.get(), verb != Verb::get, mayShowException, timeoutMs, false);
}

// A header-safe quoted value of a multipart header (file names come from the user's disk).
QByteArray quotedHeaderValue(const QString& value) {
    QByteArray out = value.toUtf8();
    out.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + out + '"';
}

bool isAscii(const QByteArray& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) > 0x7f) return false;
    return true;
}

}  // namespace

std::optional<QJsonValue> decodeApiAnswer(const QByteArray& contentType, const QByteArray& body, QString* error) {
    return parseJson(decodeBody(contentType, body), error);
}

QString ApiReq::failedText() { return QStringLiteral("Failed, Please try again"); }
QString ApiReq::somethingWrongText() { return QStringLiteral("Something is wrong"); }

int ApiReq::transferTimeoutMs() { return g_transferTimeoutMs; }
int ApiReq::uploadTimeoutMs() { return g_uploadTimeoutMs; }
void ApiReq::setTransferTimeoutMs(int ms) { g_transferTimeoutMs = qMax(1, ms); }
void ApiReq::setUploadTimeoutMs(int ms) { g_uploadTimeoutMs = qMax(1, ms); }
void ApiReq::resetTimeouts() {
    g_transferTimeoutMs = kDefaultTransferTimeoutMs;
    g_uploadTimeoutMs = kDefaultUploadTimeoutMs;
}

QCoro::Task<ApiAnswer> ApiReq::get(ApiPath path) { return sendJson(Verb::get, std::move(path), QString()); }
QCoro::Task<ApiAnswer> ApiReq::post(ApiPath path, QString body) {
    return sendJson(Verb::post, std::move(path), std::move(body));
}
QCoro::Task<ApiAnswer> ApiReq::patch(ApiPath path, QString body) {
    return sendJson(Verb::patch, std::move(path), std::move(body));
}
QCoro::Task<ApiAnswer> ApiReq::del(ApiPath path, QString body) {
    return sendJson(Verb::del, std::move(path), std::move(body));
}

QCoro::Task<ApiAnswer> ApiReq::postFormData(ApiPath path, QString fieldName, QString filePath, QString data,
                                            QString reqType) {
    QString error;
    const QUrl url = requestUrl(path, &error);
    if (url.isEmpty()) co_return failWith(error, true);
    const QByteArray verb = reqType.isEmpty() ? QByteArray("POST") : reqType.toUpper().toLatin1();

    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    std::unique_ptr<QHttpMultiPart> multiGuard(multi);
    if (!filePath.isEmpty()) {
        auto* file = new QFile(filePath, multi);
        if (!file->open(QIODevice::ReadOnly))
            co_return failWith(QStringLiteral("FileSystemException: cannot open \"%1\": %2")
                                   .arg(QFileInfo(filePath).fileName(), file->errorString()),
                               true);
        QHttpPart filePart;
        filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QByteArray(QByteArray("form-data; name=") + quotedHeaderValue(fieldName) +
                                      "; filename=" + quotedHeaderValue(QFileInfo(filePath).fileName())));
        filePart.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
        filePart.setBodyDevice(file);
        multi->append(filePart);
    }
    QHttpPart dataPart;
    dataPart.setHeader(QNetworkRequest::ContentDispositionHeader, QByteArray("form-data; name=\"data\""));
    const QByteArray dataBytes = data.toUtf8();
    if (!isAscii(dataBytes))
        dataPart.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/plain; charset=utf-8"));
    dataPart.setBody(dataBytes);
    multi->append(dataPart);

    QNetworkRequest request(url);
    request.setRawHeader("Authorization", bearer());
    request.setRawHeader("x-api-key", installation::apiKey().toUtf8());
    const int timeoutMs = g_uploadTimeoutMs;
    request.setTransferTimeout(timeoutMs);

    ReplyPtr reply(MyHttpOverrides::client()->sendCustomRequest(request, verb, multi));
    multi->setParent(reply.get());  // the parts must live until the upload is done
    (void)multiGuard.release();
    co_await reply.get();
    co_return judge(reply.get(), true, true, timeoutMs, true);
}

bool ApiReq::isAllowedServerUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    // Plain http only for an installation whose own server is plain http (a test server).
    return scheme == QLatin1String("http") &&
           QUrl(installation::apiBaseUrl()).scheme().toLower() == QLatin1String("http");
}

QCoro::Task<std::optional<QByteArray>> ApiReq::getLogoBytes(QString urlText) {
    const QUrl url(urlText, QUrl::StrictMode);
    if (!isAllowedServerUrl(url)) {
        if (SessionAccess::testMode())
            snackbarV2(AlertType::error, QStringLiteral("Refused image address (only https is fetched)"));
        co_return std::nullopt;
    }
    QNetworkRequest request(url);
    const int timeoutMs = g_transferTimeoutMs;
    request.setTransferTimeout(timeoutMs);
    ReplyPtr reply(MyHttpOverrides::client()->get(request));
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (SessionAccess::testMode()) snackbarV2(AlertType::error, transportError(reply.get(), timeoutMs));
        co_return std::nullopt;
    }
    if (status.toInt() != 200) co_return std::nullopt;
    co_return reply->readAll();
}

}  // namespace kemora
