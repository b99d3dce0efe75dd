#include "app/session/session_store.h"

#include "app/platform/secure_store.h"
#include "app/platform/toasts.h"

#include <QJsonDocument>
#include <QLoggingCategory>

namespace kemora {

namespace {
Q_LOGGING_CATEGORY(lcSessions, "kemora.sessions")
}

QCoro::Task<StoredSessions> SessionStore::read(SecureStore* store) {
    StoredSessions out;
    auto call = store->read(QString::fromLatin1(kAuthData));
    const SecureStore::Result result = co_await std::move(call);
    if (result.status == SecureStore::Status::notFound) {
        out.ok = true;
        co_return out;
    }
    if (!result.ok()) co_return out;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(result.value.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        qCWarning(lcSessions) << "the saved accounts cannot be read; they are left as stored";
        co_return out;
    }
    for (const QJsonValue& entry : doc.array()) {
        QList<RecordIssue> issues;
        SessionModel session;
        if (entry.isObject()) session = SessionModel::fromJson(entry.toObject(), &issues);
        if (!entry.isObject() || !issues.isEmpty()) {
            out.unreadable.append(entry);
            continue;
        }
        out.sessions.append(std::move(session));
    }
    out.ok = true;
    co_return out;
}

QByteArray SessionStore::toText(const QList<SessionModel>& sessions, const QJsonArray& unreadable) {
    QJsonArray all = QJsonDocument::fromJson(sessionModelsToJson(sessions)).array();
    for (const QJsonValue& v : unreadable) all.append(v);
    return QJsonDocument(all).toJson(QJsonDocument::Compact);
}

QCoro::Task<bool> SessionStore::write(SecureStore* store, QList<SessionModel> sessions, QJsonArray unreadable) {
    auto call = store->write(QString::fromLatin1(kAuthData), QString::fromUtf8(toText(sessions, unreadable)));
    const SecureStore::Result result = co_await std::move(call);
    if (!result.ok()) snackbarV2(AlertType::error, writeFailedText());
    co_return result.ok();
}

QString SessionStore::writeFailedText() {
    return QStringLiteral("Saving the accounts failed, Please try again");
}

}  // namespace kemora
