#include "app/data/api/base_api.h"

#include "app/data/api/failure_path.h"

#include "app/data/models/record_fields.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/picture_reading.h"
#include "app/platform/release_off_window.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopedPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

namespace kemora {
namespace {

constexpr int kDefaultTransferTimeoutMs = 30000;
constexpr int kDefaultUploadTimeoutMs = 120000;
constexpr int kDefaultRequestDeadlineMs = 120000;
constexpr int kDefaultUploadDeadlineMs = 600000;
int g_transferTimeoutMs = kDefaultTransferTimeoutMs;
int g_uploadTimeoutMs = kDefaultUploadTimeoutMs;
int g_requestDeadlineMs = kDefaultRequestDeadlineMs;
int g_uploadDeadlineMs = kDefaultUploadDeadlineMs;

// Hops a logo download or a same-origin 307/308 may take before it counts as moved.
constexpr int kMaxRedirects = 5;
// Answers at least this long are decoded on a worker, so the window never waits for them.
constexpr qsizetype kLargeAnswerBytes = 64 * 1024;
// No answer is held beyond this: the largest real ones (a whole list) are about 20 MB.
constexpr qint64 kDefaultMaxAnswerBytes = 64LL << 20;
qint64 g_maxAnswerBytes = kDefaultMaxAnswerBytes;
constexpr const char* kTooLarge = "kemoraAnswerTooLarge";

// Stops an answer as soon as it announces or delivers more than `cap`, marked `tooLarge`, so that
// nothing much larger is ever held. The announcement is judged when the headers come: no progress
// is reported before the first bytes of the body, and a server that stalls after announcing would
// otherwise be told as a time-out.
void stopOverCap(QNetworkReply* reply, qint64 cap, const char* tooLarge) {
    const auto stop = [reply, tooLarge] {
        if (reply->isFinished()) return;
        reply->setProperty(tooLarge, true);
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cap, stop] {
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > cap) stop();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [cap, stop](qint64 got, qint64 total) {
        if (got > cap || total > cap) stop();
    });
}

void capAnswerSize(QNetworkReply* reply) {
    if (reply) stopOverCap(reply, g_maxAnswerBytes, kTooLarge);
}

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, DeleteLater>;

QObject* g_requestOwner = nullptr;  // the owner of the requests started now (ApiRequestScope)
bool g_answerAbandoned = false;
ApiReq::StartObserver g_startObserver;
constexpr const char* kAbandoned = "kemoraAbandoned";

// Ties a reply to the current scope's owner: the owner's end aborts it.
void tieToOwner(QNetworkReply* reply, const QPointer<QObject>& owner) {
    if (!owner) return;
    QObject::connect(owner.data(), &QObject::destroyed, reply, [reply] {
        reply->setProperty(kAbandoned, true);
        reply->abort();
    });
}

// An abandoned reply completes with nothing and silences the toasts of whoever judges it now.
bool abandoned(QNetworkReply* reply) {
    if (!reply->property(kAbandoned).toBool()) return false;
    g_answerAbandoned = true;
    QTimer::singleShot(0, [] { g_answerAbandoned = false; });
    return true;
}

enum class Verb { get, post, patch, del };

struct Limits {
    int idleMs;      // no progress for this long ends the request
    int deadlineMs;  // the whole request, from the moment it is sent
};
Limits jsonLimits() {
    return {g_transferTimeoutMs, g_requestDeadlineMs};
}
Limits uploadLimits() {
    return {g_uploadTimeoutMs, g_uploadDeadlineMs};
}

// Times one reply from the moment it leaves the client's queue (Qt keeps six connections per host
// and queues the rest): a request waiting for a connection is not failed by time, one on the wire
// ends after `idleMs` without progress or `deadlineMs` in all, whichever comes first.
class ReplyClock : public QObject {
public:
    enum class Expired { no, idle, deadline };

    ReplyClock(QNetworkReply* reply, Limits limits) : QObject(reply), m_reply(reply), m_limits(limits) {
        m_idle.setSingleShot(true);
        m_deadline.setSingleShot(true);
        connect(&m_idle, &QTimer::timeout, this, [this] { expire(Expired::idle); });
        connect(&m_deadline, &QTimer::timeout, this, [this] { expire(Expired::deadline); });
        // Any of these means the request is on a connection now.
        connect(reply, &QNetworkReply::socketStartedConnecting, this, &ReplyClock::progressed);
        connect(reply, &QNetworkReply::requestSent, this, &ReplyClock::progressed);
        connect(reply, &QNetworkReply::encrypted, this, &ReplyClock::progressed);
        connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyClock::progressed);
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
            if (sent > 0) progressed();
        });
        connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            m_received = received;
            m_total = total;
            progressed();
        });
        connect(reply, &QNetworkReply::finished, this, [this] {
            m_idle.stop();
            m_deadline.stop();
        });
    }

    Expired expired() const { return m_expired; }
    // Qt ends an answer at a closed connection as if it were whole even when fewer bytes came
    // than its Content-Length announced; the count tells.
    bool cutShort() const { return m_total > 0 && m_received < m_total; }
    QString cutText() const {
        return QStringLiteral("HttpException: the answer was cut short (%1 of %2 bytes)").arg(m_received).arg(m_total);
    }
    QString text() const {
        if (m_expired == Expired::deadline)
            return QStringLiteral("TimeoutException: the request did not complete within %1 ms")
                .arg(m_limits.deadlineMs);
        return QStringLiteral("TimeoutException: the server did not answer within %1 ms").arg(m_limits.idleMs);
    }

private:
    void progressed() {
        if (m_reply->isFinished() || m_expired != Expired::no) return;
        if (!m_deadline.isActive()) m_deadline.start(m_limits.deadlineMs);
        m_idle.start(m_limits.idleMs);
    }
    void expire(Expired why) {
        if (m_reply->isFinished() || m_expired != Expired::no) return;
        m_expired = why;
        m_reply->abort();
    }

    QNetworkReply* m_reply;
    Limits m_limits;
    QTimer m_idle;
    QTimer m_deadline;
    Expired m_expired = Expired::no;
    qint64 m_received = 0;
    qint64 m_total = -1;
};

// Errors that say the transfer itself broke (connection, TLS, time-out, a body cut short), as
// opposed to the ones Qt derives from an HTTP status, which the status judges.
bool isTransportError(QNetworkReply::NetworkError error) {
    if (error == QNetworkReply::NoError) return false;
    if (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) return false;
    if (error == QNetworkReply::ProtocolInvalidOperationError) return false;  // 400
    if (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError) return false;
    return true;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1);
}

// Which redirects an exchange follows. The REST calls carry the session (token, API key, a body):
// only a same-origin 307/308, which keeps method and body, and the request is sent again by us
// with our own headers. A logo download carries nothing: any safe address.
enum class Follow { sameOrigin307, anySafeAddress };

bool mayFollow(Follow follow, int status, const QUrl& from, const QUrl& to) {
    if (!to.isValid() || !installation::isSafeServerUrl(to)) return false;
    if (follow == Follow::anySafeAddress)
        return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    return (status == 307 || status == 308) && sameOrigin(from, to);
}

QByteArray startedMethod(const QNetworkReply* reply) {
    switch (reply->operation()) {
        case QNetworkAccessManager::GetOperation:
            return "GET";
        case QNetworkAccessManager::PostOperation:
            return "POST";
        case QNetworkAccessManager::PutOperation:
            return "PUT";
        case QNetworkAccessManager::DeleteOperation:
            return "DELETE";
        case QNetworkAccessManager::HeadOperation:
            return "HEAD";
        default:
            return reply->request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
    }
}

// Makes the request for one address; nothing with `error` set when it cannot be made.
using Sender = std::function<QNetworkReply*(const QUrl& url, QString* error)>;

// The sender of a JSON call: its answers are capped (capAnswerSize), judge tells the cap.
// A JSON call's answer taken out of its reply as it comes, a slice a turn of the event loop at most.
// The reply's buffers are made on the network's thread; taken out as they come, they are freed a
// few at a time and that thread's heap makes the next ones of them. Read only once the reply had
// finished, a long answer's last slice freed the whole of that heap at once, and the allocator gave
// it back to the system inside the window's turn (5-10 ms for a list of 17 MB).
class BodyDrain : public QObject {
public:
    static constexpr qint64 kSlice = 256 * 1024;
    static constexpr const char* kProperty = "kemoraBodyDrain";

    explicit BodyDrain(QNetworkReply* reply) : QObject(reply), m_reply(reply) {
        reply->setProperty(kProperty, QVariant::fromValue(static_cast<QObject*>(this)));
        m_more.setSingleShot(true);
        m_more.setInterval(0);
        connect(&m_more, &QTimer::timeout, this, [this] { drainSlice(); });
        connect(reply, &QIODevice::readyRead, this, [this] {
            if (!m_more.isActive()) drainSlice();
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { holdAnnounced(); });
    }
    ~BodyDrain() override {
        // An answer left unread (its caller went away) is freed off the window, as a read one is.
        if (m_body.capacity() >= kLargeAnswerBytes) releaseOffWindow(std::exchange(m_body, {}));
    }
    static BodyDrain* of(QNetworkReply* reply) {
        return static_cast<BodyDrain*>(reply->property(kProperty).value<QObject*>());
    }

    // The buffer of a long answer being made on a worker; null once it is ready.
    QFutureWatcherBase* preparation() const { return m_preparing; }

    // Takes a slice of what has come; true when more is waiting.
    bool drainSlice() {
        if (m_preparing) return true;
        const qint64 n = qMin(kSlice, m_reply->bytesAvailable());
        if (n > 0) {
            // Longer than announced, or nothing announced: the buffer grows as the bytes come.
            if (m_filled + n > m_body.size()) m_body.resize(m_filled + qsizetype(n));
            const qint64 got = m_reply->read(m_body.data() + m_filled, n);
            m_filled += qsizetype(qMax<qint64>(got, 0));
        }
        const bool more = m_reply->bytesAvailable() > 0;
        if (more) m_more.start();
        return more;
    }
    QByteArray take() {
        m_more.stop();
        m_body.truncate(m_filled);
        m_filled = 0;
        return std::exchange(m_body, {});
    }

private:
    // The answer's announced length is held at once. A long one's buffer is made and its pages
    // touched on a worker: each fresh page would otherwise cost the window a fault in the turn that
    // copies a slice into it (a megabyte is 256 of them). What comes meanwhile waits in the reply,
    // so a list of many megabytes is taken as it comes instead: waiting, its first megabytes piled
    // up in the network's buffers, whose freeing all at once the drain is there to avoid.
    static constexpr qint64 kMadeAheadBytes = 4 * 1024 * 1024;
    void holdAnnounced() {
        bool known = false;
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (m_preparing || !known || announced <= m_body.size() || announced > g_maxAnswerBytes) return;
        if (announced < kLargeAnswerBytes || announced > kMadeAheadBytes || m_filled > 0) {
            m_body.resize(qsizetype(announced));
            return;
        }
        auto made = std::make_shared<QByteArray>();
        auto* watcher = new QFutureWatcher<void>(this);
        m_preparing = watcher;
        // The watcher lives as long as the drain: a reader awaiting its signal is resumed after this.
        connect(watcher, &QFutureWatcherBase::finished, this, [this, made] {
            m_body = std::move(*made);
            m_preparing = nullptr;
            drainSlice();
        });
        watcher->setFuture(QtConcurrent::run([made, size = qsizetype(announced)] {
            QByteArray bytes(size, Qt::Uninitialized);
            char* const at = bytes.data();
            for (qsizetype i = 0; i < size; i += 4096) at[i] = 0;
            *made = std::move(bytes);
        }));
    }

    QNetworkReply* m_reply;
    QByteArray m_body;  // its first m_filled bytes are the answer's so far
    qsizetype m_filled = 0;
    QFutureWatcherBase* m_preparing = nullptr;
    QTimer m_more;
};

Sender cappedAnswers(Sender send) {
    return [send = std::move(send)](const QUrl& to, QString* error) {
        QNetworkReply* reply = send(to, error);
        capAnswerSize(reply);
        if (reply) new BodyDrain(reply);
        return reply;
    };
}

struct Exchange {
    ReplyPtr reply;   // the last reply, finished
    QString failure;  // the transfer broke (or could not start): the exception's text
    // The failure is a connection closed inside a chunked body, after the status line. Qt ends such
    // an answer either way, as an error or as if its last chunk had come, depending on how the close
    // meets the data: a JSON call judges it by what came, the same every time.
    bool closedInChunks = false;
    bool moved = false;      // ended on a redirect that is not followed
    bool abandoned = false;  // its owner went away (ApiRequestScope): nothing is told
};

QCoro::Task<Exchange> exchange(QUrl url, Sender send, Follow follow, Limits limits) {
    const QPointer<QObject> owner(g_requestOwner);  // read before the first suspension
    for (int hop = 0;; ++hop) {
        Exchange ex;
        QNetworkReply* raw = send(url, &ex.failure);
        if (!raw) co_return ex;
        if (g_startObserver) g_startObserver(startedMethod(raw), raw->url());
        ex.reply.reset(raw);
        tieToOwner(raw, owner);
        const ReplyClock* clock = new ReplyClock(raw, limits);
        co_await raw;
        if (abandoned(raw)) {
            ex.abandoned = true;
            co_return ex;
        }
        if (clock->expired() != ReplyClock::Expired::no) {
            ex.failure = clock->text();
            co_return ex;
        }
        if (isTransportError(raw->error())) {
            ex.failure = raw->errorString();
            ex.closedInChunks = raw->error() == QNetworkReply::RemoteHostClosedError &&
                                raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
                                raw->rawHeader("Transfer-Encoding").toLower().contains("chunked");
            co_return ex;
        }
        if (clock->cutShort()) {
            ex.failure = clock->cutText();
            co_return ex;
        }
        const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 300 || status > 399) co_return ex;
        const QUrl target = url.resolved(QUrl::fromEncoded(raw->rawHeader("Location"), QUrl::StrictMode));
        if (hop < kMaxRedirects && mayFollow(follow, status, url, target)) {
            url = target;
            continue;
        }
        ex.moved = true;
        co_return ex;
    }
}

// The request address: base + "/" + the encoded path. Empty with `error` set when the path holds
// a dot segment or the result is not a valid URL.
QUrl requestUrl(const ApiPath& path, QString* error) {
    if (!path.isValid()) {
        *error = QStringLiteral("Invalid request path: a dot segment");
        return {};
    }
    const QUrl url =
        QUrl::fromEncoded((installation::apiBaseUrl() + QLatin1Char('/') + path.toString()).toUtf8(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        *error = QStringLiteral("Invalid request address: ") + url.errorString();
        return {};
    }
    return url;
}

QByteArray bearer() {
    return "Bearer " + SessionAccess::currentToken().toUtf8();
}

// Every request of ours: no redirect is followed by Qt (it would copy our headers to wherever the
// server points); `exchange` decides.
QNetworkRequest baseRequest(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QNetworkRequest jsonRequest(const QUrl& url, bool withBody) {
    QNetworkRequest request = baseRequest(url);
    request.setRawHeader("Content-Type", withBody ? "application/json; charset=utf-8" : "application/json");
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Authorization", bearer());
    request.setRawHeader("x-api-key", installation::apiKey().toUtf8());
    return request;
}

// The charset named in the answer's Content-Type; empty when none is named.
QByteArray charsetOf(const QByteArray& contentType) {
    QByteArray charset;
    for (QByteArray param : contentType.split(';')) {
        param = param.trimmed();
        if (param.toLower().startsWith("charset=")) {
            charset = param.mid(8).trimmed();
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    return charset;
}

// The body as text in the charset its Content-Type names, UTF-8 (the JSON default) when none is
// named or the name is unknown.
QString decodeBody(const QByteArray& contentType, const QByteArray& body) {
    const QByteArray charset = charsetOf(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

struct Decoded {
    ApiAnswer value;
    QString error;
    bool tooDeep = false;  // refused for its nesting: no record could read it
};

// An answer nested deeper than the record layer reads is refused whole, not cut: what a cut answer
// says is not what the server sent.
Decoded tooDeepAnswer() {
    return {std::nullopt,
            QStringLiteral("FormatException: the answer nests deeper than %1 levels").arg(records::kMaxJsonTextDepth),
            true};
}

// Whether the body's bytes may be the UTF-8 text `decodeBody` would give: UTF-8 is named or implied
// and no byte order mark leads (a decoder drops it). They are when they are valid UTF-8 as well (so
// decoding and encoding again gives them back): the text reader checks every byte it reads, so an
// answer it reads whole needs no pass of its own for that.
bool mayBePlainUtf8(const QByteArray& contentType, const QByteArray& body) {
    // The two forms the service sends name no other charset: no need to take them apart.
    if (contentType == "application/json; charset=utf-8" || contentType == "application/json")
        return !body.startsWith("\xEF\xBB\xBF");
    const QByteArray charset = charsetOf(contentType);
    if (!charset.isEmpty() && charset.compare("utf-8", Qt::CaseInsensitive) != 0) return false;
    return !body.startsWith("\xEF\xBB\xBF");
}

QJsonValue::Type typeOf(records::JsonText::Kind kind) {
    switch (kind) {
        case records::JsonText::Null:
            return QJsonValue::Null;
        case records::JsonText::Bool:
            return QJsonValue::Bool;
        case records::JsonText::Number:
            return QJsonValue::Double;
        case records::JsonText::String:
            return QJsonValue::String;
        case records::JsonText::Array:
            return QJsonValue::Array;
        case records::JsonText::Object:
            return QJsonValue::Object;
    }
    return QJsonValue::Undefined;
}

// Skips the value at the cursor as the text reader accepts it (what it accepts Qt's parser reads
// alike), refusing nesting that the door would cut: such text takes the decoded way.
void skipWithinCap(records::JsonText& in, int level) {
    in.skipValueBelow(level, records::kMaxJsonTextDepth);
}

// The answer kept as text when it is one object the text reader reads whole (so Qt's parser reads
// it to the same value): its members but "data" decoded, "data" found. Nothing otherwise (another
// value, a key twice, an escape or a number the reader leaves to Qt, nesting the door cuts).
std::optional<ApiAnswer::Text> answerText(const QByteArray& body) {
    try {
        records::JsonText in(body.constData(), body.constData() + body.size());
        in.skipBlanks();
        if (in.kind() != records::JsonText::Object) return std::nullopt;
        ApiAnswer::Text text;
        if (in.enterObject()) {
            do {
                const std::string_view key = in.key();
                // "data" is told by its bytes (a key decodes to "data" from these bytes alone): only
                // the other members' names are made.
                if (key == "data") {
                    if (text.dataBegin >= 0) return std::nullopt;
                    const char* start = in.position();
                    const records::JsonText::Kind kind = in.kind();
                    skipWithinCap(in, 1);
                    text.dataBegin = start - body.constData();
                    text.dataEnd = in.position() - body.constData();
                    text.dataType = typeOf(kind);
                    continue;
                }
                const QString name = records::textFromUtf8(key);
                if (text.members.contains(name)) return std::nullopt;
                const char* start = in.position();
                skipWithinCap(in, 1);
                const char* end = in.position();
                in.seek(start);
                text.members.insert(name, in.readValue());
                if (in.position() != end) return std::nullopt;
            } while (in.nextMember());
        }
        in.skipBlanks();
        if (!in.atEnd()) return std::nullopt;
        text.bytes = body;
        return text;
    } catch (const records::TextFallback&) {
        return std::nullopt;
    }
}

// Qt's parser drops a raw byte order mark that starts a key but files the key where the mark would
// have sorted it, so a look-up by name misses a member that iterating finds ("\xEF\xBB\xBFdata" read
// as "data" after every other key). Such an answer's objects are built again, each key inserted in
// order, so that every reader of the tree sees the same members.
QJsonValue withKeysInOrder(const QByteArray& bytes, const QJsonValue& value) {
    if (!bytes.contains("\xEF\xBB\xBF")) return value;
    const auto rebuilt = [](const auto& self, const QJsonValue& v) -> QJsonValue {
        if (v.isObject()) {
            const QJsonObject object = v.toObject();
            QJsonObject out;
            for (auto it = object.begin(); it != object.end(); ++it) out.insert(it.key(), self(self, it.value()));
            return out;
        }
        if (v.isArray()) {
            QJsonArray out;
            for (const QJsonValue& item : v.toArray()) out.append(self(self, item));
            return out;
        }
        return v;
    };
    return rebuilt(rebuilt, value);
}

// The answer's body as one JSON value (objects, arrays and bare scalars alike). Nesting deeper
// than the record layer's cap refuses the answer (`tooDeep`). Touches nothing but its arguments:
// large answers run it on a worker.
Decoded decodeAnswer(const QByteArray& body, const QByteArray& contentType) {
    // The common answer, an object in plain UTF-8, is kept as its own bytes, read once by the text
    // reader; a list in plain UTF-8 is parsed from its own bytes in one go. Anything else, or a text
    // that does not read so, takes the way below, which gives every other answer its value or its
    // error.
    const bool utf8 = mayBePlainUtf8(contentType, body);
    // The text reader takes only the shortest forms of scalar values: what it reads whole is valid UTF-8.
    if (utf8) {
        if (std::optional<ApiAnswer::Text> text = answerText(body)) return {ApiAnswer::fromText(std::move(*text)), {}};
    }
    if (utf8 && body.isValidUtf8()) {
        if (records::nestedDeeperThan(body, records::kMaxJsonTextDepth)) return tooDeepAnswer();
        QJsonParseError parseError{};
        const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
        if (parseError.error == QJsonParseError::NoError) {
            if (doc.isObject()) return {withKeysInOrder(body, doc.object()), {}};
            if (doc.isArray()) return {withKeysInOrder(body, doc.array()), {}};
        }
    }
    const QByteArray text = decodeBody(contentType, body).toUtf8();
    if (records::nestedDeeperThan(text, records::kMaxJsonTextDepth)) return tooDeepAnswer();
    // QJsonDocument reads only objects and arrays: wrap, then insist on exactly one element.
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]", &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
        return {std::nullopt, parseError.error != QJsonParseError::NoError
                                  ? QStringLiteral("FormatException: %1 (at offset %2)")
                                        .arg(parseError.errorString())
                                        .arg(qMax(0, parseError.offset - 1))
                                  : QStringLiteral("FormatException: the answer is not one JSON value")};
    }
    return {withKeysInOrder(text, doc.array().at(0)), {}};
}

// `treeAhead`: a large answer kept as text has its tree parsed on the worker too, for a caller that
// reads the tree.
QCoro::Task<Decoded> decodeOffTheWindow(QByteArray body, QByteArray contentType, bool treeAhead) {
    if (body.size() < kLargeAnswerBytes) co_return decodeAnswer(body, contentType);
    // The worker holds the only copy of the body, so it frees it too: unmapping megabytes waits on
    // the threads that map pages meanwhile, for over 10 ms. An answer kept as text holds the body on:
    // its last copy is dropped on a worker as well (keepUntilCallerIsDone, the list readers).
    QFuture<Decoded> future = QtConcurrent::run(
        [treeAhead](QByteArray bytes, QByteArray type) {
            Decoded decoded = decodeAnswer(bytes, type);
            if (treeAhead && decoded.value) (void)decoded.value.value();
            return decoded;
        },
        std::move(body), std::move(contentType));
    co_return co_await future;
}

// The body of a finished reply: what its drain took as it came, then the rest a slice a turn.
QCoro::Task<QByteArray> readBodyInSteps(QNetworkReply* reply) {
    BodyDrain* drain = BodyDrain::of(reply);
    if (!drain) co_return reply->readAll();
    // A long answer's buffer still being made waits for it (its own handler runs first and drains).
    if (QFutureWatcherBase* preparing = drain->preparation()) co_await qCoro(preparing, &QFutureWatcherBase::finished);
    while (drain->drainSlice()) co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    co_return drain->take();
}

// Freeing a large decoded tree takes tens of milliseconds. The caller usually drops the answer
// within the turn of the event loop that hands it over, or hands it to a worker; a copy kept for
// that turn and then released on a worker makes that worker, not the window, free it.
void keepUntilCallerIsDone(const ApiAnswer& value) {
    QTimer::singleShot(0, [kept = value]() mutable { releaseOffWindow(std::move(kept)); });
}

// The failure path: "Failed, Please try again", or the exception's own text in test mode
// (never for DELETE).
// The caller is resumed within this turn of the event loop, so the mark is read by the one it is
// meant for; the next turn clears it.
bool g_failurePathTold = false;
void markFailurePath(bool told) {
    g_failurePathTold = told;
    if (told) QTimer::singleShot(0, [] { g_failurePathTold = false; });
}

ApiAnswer failWith(const QString& exceptionText, bool mayShowException) {
    const bool own = mayShowException && SessionAccess::testMode() && !exceptionText.isEmpty();
    snackbarV2(AlertType::error, own ? exceptionText : ApiReq::failedText());
    markFailurePath(true);
    return std::nullopt;
}

// A failure the user or the installation's keeper can act on, told in its own words in any mode.
ApiAnswer failPlainly(const QString& text) {
    snackbarV2(AlertType::error, text);
    markFailurePath(false);
    return std::nullopt;
}

// Judges a finished exchange: the decoded answer when the status is accepted, else the toasts of
// a refused answer or of the failure path. A transfer that broke fails whatever its status said.
QCoro::Task<ApiAnswer> judge(Exchange ex, bool accept201, bool mayShowException, bool objectOnly,
                             bool treeAhead = true) {
    if (ex.reply && ex.reply->property(kTooLarge).toBool()) co_return failPlainly(ApiReq::answerTooLargeText());
    // A chunked body closed early is read as Qt reads it when it takes the close for the last
    // chunk: a value cut short does not parse, and a bare number is refused below.
    if (!ex.failure.isEmpty() && !ex.closedInChunks) co_return failWith(ex.failure, mayShowException);
    if (ex.moved) co_return failPlainly(ApiReq::movedText());
    QNetworkReply* reply = ex.reply.get();
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttr.isValid()) co_return failWith(reply->errorString(), mayShowException);
    const int status = statusAttr.toInt();
    auto reading = readBodyInSteps(reply);
    QByteArray body = co_await std::move(reading);
    if (abandoned(reply)) co_return std::nullopt;
    if (body.size() > g_maxAnswerBytes) co_return failPlainly(ApiReq::answerTooLargeText());
    const bool large = body.size() >= kLargeAnswerBytes;
    auto decoding = decodeOffTheWindow(std::move(body), reply->rawHeader("Content-Type"), treeAhead);
    const Decoded decoded = co_await std::move(decoding);
    if (large && decoded.value) keepUntilCallerIsDone(decoded.value);
    if (decoded.tooDeep) co_return failPlainly(ApiReq::answerUnreadableText());
    const ApiAnswer& value = decoded.value;
    const bool accepted = status == 200 || (accept201 && status == 201);
    if (accepted) {
        if (!value) co_return failWith(decoded.error, mayShowException);
        // A chunked answer closed before its last chunk is judged by what came. A cut object,
        // array, text or word no longer parses, but a cut number does ("125" of "1250.5"): a bare
        // number is trusted only with a Content-Length.
        if (!value.isObject() && value->isDouble() &&
            reply->rawHeader("Transfer-Encoding").toLower().contains("chunked"))
            co_return failWith(QStringLiteral("FormatException: a bare number sent in chunks may be cut short"),
                               mayShowException);
        if (objectOnly && !value.isObject() && !value->isNull())
            co_return failWith(QStringLiteral("TypeError: the answer is not a JSON object"), mayShowException);
        co_return value;
    }
    if (!value) co_return failWith(decoded.error, mayShowException);
    if (!value.isObject())
        co_return failWith(QStringLiteral("TypeError: the refused answer (status %1) is not a JSON object").arg(status),
                           mayShowException);
    const QJsonValue response = value.member(QLatin1StringView("response"));
    if (response.isUndefined() || response.isNull()) co_return failPlainly(ApiReq::somethingWrongText());
    if (!response.isString())
        co_return failWith(QStringLiteral("TypeError: \"response\" is not a text"), mayShowException);
    // An empty text would make an empty toast: say something instead.
    co_return failPlainly(response.toString().trimmed().isEmpty() ? ApiReq::somethingWrongText() : response.toString());
}

// The request address, or nothing with the failure told and nothing sent. A base that cannot be
// used is said plainly in any mode: only the installation's keeper can mend it.
std::optional<QUrl> addressOrFail(const ApiPath& path, bool mayShowException) {
    if (const QString problem = installation::apiBaseUrlProblem(); !problem.isEmpty()) {
        failPlainly(problem);
        return std::nullopt;
    }
    QString error;
    const QUrl url = requestUrl(path, &error);
    if (url.isEmpty()) {
        failWith(error, mayShowException);
        return std::nullopt;
    }
    return url;
}

QCoro::Task<ApiAnswer> sendJson(Verb verb, ApiPath path, QByteArray bytes, bool treeAhead = true) {
    const bool mayShowException = verb != Verb::del;
    const std::optional<QUrl> url = addressOrFail(path, mayShowException);
    if (!url) co_return std::nullopt;
    Sender send = [verb, bytes](const QUrl& to, QString*) -> QNetworkReply* {
        const QNetworkRequest request = jsonRequest(to, verb != Verb::get);
        QNetworkAccessManager* client = MyHttpOverrides::client();
        switch (verb) {
            case Verb::get:
                return client->get(request);
            case Verb::post:
                return client->post(request, bytes);
            case Verb::patch:
                return client->sendCustomRequest(request, "PATCH", bytes);
            case Verb::del:
                return client->sendCustomRequest(request, "DELETE", bytes);
        }
        return nullptr;
    };
    auto exchanging = exchange(*url, cappedAnswers(std::move(send)), Follow::sameOrigin307, jsonLimits());
    Exchange ex = co_await std::move(exchanging);
    if (ex.abandoned) co_return std::nullopt;
    auto judging = judge(std::move(ex), verb != Verb::get, mayShowException, false, treeAhead);
    co_return co_await std::move(judging);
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

bool failurePathTold() {
    return g_failurePathTold;
}

ApiAnswer readApiAnswer(const QByteArray& contentType, const QByteArray& body, QString* error) {
    Decoded decoded = decodeAnswer(body, contentType);
    if (error) *error = decoded.error;
    return std::move(decoded.value);
}

std::optional<QJsonValue> decodeApiAnswer(const QByteArray& contentType, const QByteArray& body, QString* error) {
    return readApiAnswer(contentType, body, error).toOptional();
}

struct ApiAnswer::Body {
    std::optional<Text> text;
    mutable QJsonValue value;  // for an answer kept as text: parsed on the first ask
    mutable std::once_flag parsed;
};

ApiAnswer::ApiAnswer(QJsonValue value, int) {
    auto body = std::make_shared<Body>();
    body->value = std::move(value);
    std::call_once(body->parsed, [] {});
    m_body = std::move(body);
}

ApiAnswer::ApiAnswer(const std::optional<QJsonValue>& value) {
    if (value) *this = ApiAnswer(*value, 0);
}

ApiAnswer ApiAnswer::fromText(Text text) {
    auto body = std::make_shared<Body>();
    body->text = std::move(text);
    ApiAnswer answer;
    answer.m_body = std::move(body);
    return answer;
}

const QJsonValue& ApiAnswer::value() const {
    Q_ASSERT(m_body);
    const Body& body = *m_body;
    std::call_once(body.parsed, [&body] {
        // The text reader has read the whole text, so Qt's parser reads it, within the door's cap.
        body.value = withKeysInOrder(body.text->bytes, QJsonDocument::fromJson(body.text->bytes).object());
    });
    return body.value;
}

std::optional<QJsonValue> ApiAnswer::toOptional() const {
    if (!m_body) return std::nullopt;
    return value();
}

bool ApiAnswer::isObject() const {
    if (!m_body) return false;
    return m_body->text || value().isObject();
}

QJsonValue ApiAnswer::member(QLatin1StringView key) const {
    if (!isObject()) return QJsonValue(QJsonValue::Undefined);
    if (!m_body->text) return value().toObject().value(key);
    const Text& text = *m_body->text;
    if (key != QLatin1StringView("data")) return text.members.value(key);
    if (text.dataBegin < 0) return QJsonValue(QJsonValue::Undefined);
    return value().toObject().value(key);
}

QJsonValue::Type ApiAnswer::memberType(QLatin1StringView key) const {
    if (!isObject()) return QJsonValue::Undefined;
    if (!m_body->text) return value().toObject().value(key).type();
    const Text& text = *m_body->text;
    if (key == QLatin1StringView("data")) return text.dataType;
    return text.members.value(key).type();
}

QByteArray ApiAnswer::dataText() const {
    if (!m_body || !m_body->text || m_body->text->dataBegin < 0) return {};
    const Text& text = *m_body->text;
    return QByteArray::fromRawData(text.bytes.constData() + text.dataBegin, text.dataEnd - text.dataBegin);
}

const ApiAnswer::Text* ApiAnswer::text() const {
    return m_body && m_body->text ? &*m_body->text : nullptr;
}

ApiRequestScope::ApiRequestScope(QObject* owner) : m_previous(g_requestOwner) {
    g_requestOwner = owner;
}
ApiRequestScope::~ApiRequestScope() {
    g_requestOwner = m_previous;
}
bool ApiReq::answerAbandoned() {
    return g_answerAbandoned;
}

QString ApiReq::failedText() {
    return QStringLiteral("Failed, Please try again");
}
QString ApiReq::somethingWrongText() {
    return QStringLiteral("Something is wrong");
}
QString ApiReq::movedText() {
    return QStringLiteral("The server moved this request; check the server address");
}
QString ApiReq::answerTooLargeText() {
    return QStringLiteral("The server's answer is too large");
}
QString ApiReq::answerUnreadableText() {
    return QStringLiteral("The server's answer could not be read");
}
qint64 ApiReq::maxAnswerBytes() {
    return g_maxAnswerBytes;
}
void ApiReq::setMaxAnswerBytes(qint64 bytes) {
    g_maxAnswerBytes = bytes < 0 ? kDefaultMaxAnswerBytes : bytes;
}

int ApiReq::transferTimeoutMs() {
    return g_transferTimeoutMs;
}
int ApiReq::uploadTimeoutMs() {
    return g_uploadTimeoutMs;
}
int ApiReq::requestDeadlineMs() {
    return g_requestDeadlineMs;
}
int ApiReq::uploadDeadlineMs() {
    return g_uploadDeadlineMs;
}
void ApiReq::setTransferTimeoutMs(int ms) {
    g_transferTimeoutMs = qMax(1, ms);
}
void ApiReq::setUploadTimeoutMs(int ms) {
    g_uploadTimeoutMs = qMax(1, ms);
}
void ApiReq::setRequestDeadlineMs(int ms) {
    g_requestDeadlineMs = qMax(1, ms);
}
void ApiReq::setUploadDeadlineMs(int ms) {
    g_uploadDeadlineMs = qMax(1, ms);
}
void ApiReq::resetTimeouts() {
    g_transferTimeoutMs = kDefaultTransferTimeoutMs;
    g_uploadTimeoutMs = kDefaultUploadTimeoutMs;
    g_requestDeadlineMs = kDefaultRequestDeadlineMs;
    g_uploadDeadlineMs = kDefaultUploadDeadlineMs;
}

QCoro::Task<ApiAnswer> ApiReq::get(ApiPath path) {
    return sendJson(Verb::get, std::move(path), QByteArray());
}
QCoro::Task<ApiAnswer> ApiReq::getRecords(ApiPath path) {
    return sendJson(Verb::get, std::move(path), QByteArray(), false);
}
QCoro::Task<ApiAnswer> ApiReq::post(ApiPath path, QByteArray body) {
    return sendJson(Verb::post, std::move(path), std::move(body));
}
QCoro::Task<ApiAnswer> ApiReq::patch(ApiPath path, QByteArray body) {
    return sendJson(Verb::patch, std::move(path), std::move(body));
}
QCoro::Task<ApiAnswer> ApiReq::del(ApiPath path, QByteArray body) {
    return sendJson(Verb::del, std::move(path), std::move(body));
}

QCoro::Task<ApiAnswer> ApiReq::postFormData(ApiPath path, QString fieldName, QString filePath, QString data,
                                            QString reqType) {
    const std::optional<QUrl> url = addressOrFail(path, true);
    if (!url) co_return std::nullopt;
    const QByteArray verb = reqType.isEmpty() ? QByteArray("POST") : reqType.toUpper().toLatin1();

    // The parts are made anew for each send: a same-origin 307/308 sends the file again.
    Sender send = [verb, fieldName, filePath, data](const QUrl& to, QString* error) -> QNetworkReply* {
        auto multi = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
        if (!filePath.isEmpty()) {
            auto* file = new QFile(filePath, multi.get());
            if (!file->open(QIODevice::ReadOnly)) {
                *error = QStringLiteral("FileSystemException: cannot open \"%1\": %2")
                             .arg(QFileInfo(filePath).fileName(), file->errorString());
                return nullptr;
            }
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

        QNetworkRequest request = baseRequest(to);
        request.setRawHeader("Authorization", bearer());
        request.setRawHeader("x-api-key", installation::apiKey().toUtf8());
        QNetworkReply* reply = MyHttpOverrides::client()->sendCustomRequest(request, verb, multi.get());
        multi.release()->setParent(reply);  // the parts must live until the upload is done
        return reply;
    };
    auto exchanging = exchange(*url, cappedAnswers(std::move(send)), Follow::sameOrigin307, uploadLimits());
    Exchange ex = co_await std::move(exchanging);
    auto judging = judge(std::move(ex), true, true, true);
    co_return co_await std::move(judging);
}

bool ApiReq::isAllowedServerUrl(const QUrl& url) {
    return installation::isSafeServerUrl(url);
}

void ApiReq::setStartObserver(StartObserver observer) {
    g_startObserver = std::move(observer);
}

namespace {

// A plain GET, without the session's headers, of an address from the server, through the same
// checks as every other transfer of this door (transport errors, a body shorter than its
// Content-Length, time-outs); safe redirects are followed. `maxBytes` < 0: no cap.
struct PlainFetch {
    std::optional<QByteArray> body;  // the whole body of a 200 answer
    int status = 0;                  // the last answer's status; 0 when none came
    QString failure;                 // the transfer broke: why
    bool refusedAddress = false;     // not a safe address: nothing was sent
    bool moved = false;              // a redirect that is not followed
    bool tooLarge = false;           // more than `maxBytes` announced or delivered
};

QCoro::Task<PlainFetch> fetchPlain(QUrl url, Limits limits, qint64 maxBytes,
                                   std::function<void(qint64, qint64)> progress = {}) {
    PlainFetch out;
    if (!ApiReq::isAllowedServerUrl(url)) {
        out.refusedAddress = true;
        co_return out;
    }
    Sender send = [maxBytes, progress](const QUrl& to, QString*) {
        QNetworkReply* reply = MyHttpOverrides::client()->get(baseRequest(to));
        if (reply && progress) QObject::connect(reply, &QNetworkReply::downloadProgress, reply, progress);
        // The body is measured again at the end, as it may all have come first.
        if (reply && maxBytes >= 0) stopOverCap(reply, maxBytes, kTooLarge);
        return reply;
    };
    auto exchanging = exchange(url, std::move(send), Follow::anySafeAddress, limits);
    const Exchange ex = co_await std::move(exchanging);
    if (ex.reply && ex.reply->property(kTooLarge).toBool()) {
        out.tooLarge = true;
        co_return out;
    }
    out.failure = ex.failure;
    out.moved = ex.moved;
    if (!out.failure.isEmpty() || ex.moved || !ex.reply) co_return out;
    out.status = ex.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (out.status != 200) co_return out;
    out.body = ex.reply->readAll();
    if (maxBytes >= 0 && out.body->size() > maxBytes) {
        out.body.reset();
        out.tooLarge = true;
    }
    co_return out;
}

// A picture at a safe address: its bytes, or nothing (test mode: why, as a toast).
QCoro::Task<std::optional<QByteArray>> pictureBytes(QString urlText, Limits limits, qint64 maxBytes,
                                                    std::function<void(qint64, qint64)> progress = {}) {
    const bool testMode = SessionAccess::testMode();
    auto fetching = fetchPlain(QUrl(urlText, QUrl::StrictMode), limits, maxBytes, std::move(progress));
    PlainFetch fetched = co_await std::move(fetching);
    if (testMode) {
        if (fetched.refusedAddress)
            snackbarV2(AlertType::error, QStringLiteral("Refused image address (only https is fetched)"));
        else if (fetched.tooLarge)
            snackbarV2(AlertType::error, QStringLiteral("The picture is larger than %1 bytes").arg(maxBytes));
        else if (fetched.moved)
            snackbarV2(AlertType::error, ApiReq::movedText());
        else if (!fetched.failure.isEmpty())
            snackbarV2(AlertType::error, fetched.failure);
    }
    co_return std::move(fetched.body);
}

}  // namespace

QCoro::Task<std::optional<QByteArray>> ApiReq::getLogoBytes(QString urlText,
                                                            std::function<void(qint64, qint64)> progress) {
    co_return co_await pictureBytes(std::move(urlText), jsonLimits(), kMaxPictureBytes, std::move(progress));
}

QCoro::Task<std::optional<QByteArray>> ApiReq::getImageBytes(QString urlText, qint64 maxBytes, int deadlineMs) {
    const Limits limits{std::min(g_transferTimeoutMs, deadlineMs), deadlineMs};
    co_return co_await pictureBytes(std::move(urlText), limits, maxBytes);
}

QCoro::Task<FileDownload> ApiReq::getFileBytes(QString urlText) {
    // As long as the transfer moves: a large attachment on a slow line may take a while, a
    // stalled one ends after the transfer time-out.
    const Limits limits{g_transferTimeoutMs, std::numeric_limits<int>::max()};
    auto fetching = fetchPlain(QUrl(urlText, QUrl::StrictMode), limits, -1);
    PlainFetch fetched = co_await std::move(fetching);
    FileDownload out;
    out.bytes = std::move(fetched.body);
    out.status = fetched.status;
    out.refusedAddress = fetched.refusedAddress;
    out.failure = fetched.moved ? movedText() : fetched.failure;
    co_return out;
}

}  // namespace kemora
