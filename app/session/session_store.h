// The saved sign-ins of this machine in the secure store ("authData"), read and written as a whole.
// An entry that cannot be read is left out of the list but kept as it was stored, so a later write
// never loses it; a list that could not be read at all is never written back over the stored one.
#pragma once

#include "app/data/models/session_model.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QList>

namespace kemora {

class SecureStore;

struct StoredSessions {
    bool ok = false;               // read (an absent key is an empty list)
    QList<SessionModel> sessions;  // the readable entries, in stored order
    QJsonArray unreadable;         // entries kept as stored, written back after the others
};

class SessionStore {
public:
    static constexpr const char* kAuthData = "authData";
    static constexpr const char* kIsLogin = "isLogin";
    static constexpr const char* kAuthKey = "authKey";

    static QCoro::Task<StoredSessions> read(SecureStore* store);
    // One overwriting write of the whole list; false (and the error toast) when it did not land.
    static QCoro::Task<bool> write(SecureStore* store, QList<SessionModel> sessions, QJsonArray unreadable);
    static QString writeFailedText();  // "Saving the accounts failed, Please try again"
    // The text of a list: the readable entries then the unreadable ones.
    static QByteArray toText(const QList<SessionModel>& sessions, const QJsonArray& unreadable);
};

}  // namespace kemora
