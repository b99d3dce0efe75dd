// The body shared by the saved sign-ins fuzzer and its corpus replay test: the list of this machine's
// saved sign-ins as the secure store holds it ("authData"), which another version of the program or a
// damaged keychain entry may have left in any shape. Beyond not crashing: a list read keeps every entry
// (readable or kept as stored), a list that cannot be read is not written; written back and read again
// it gives the same entries, and its text settles after that one write.
#pragma once

#include "app/platform/secure_store.h"
#include "app/session/session_store.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void signInsFail(const char* what, const QByteArray& a = {}, const QByteArray& b = {}) {
    std::fprintf(stderr, "saved sign-ins: %s\n%s\n%s\n", what, a.constData(), b.constData());
    std::abort();
}

inline void feedSavedSignIns(const QByteArray& data) {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "fuzz_saved_sign_ins";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);  // never destroyed: a static one would outlive Qt's thread storage
    }
    MemorySecureStore store;
    const QString key = QString::fromLatin1(SessionStore::kAuthData);
    const QString stored = QString::fromUtf8(data);
    if (!QCoro::waitFor(store.write(key, stored)).ok()) signInsFail("the memory store refused a write");
    const StoredSessions first = QCoro::waitFor(SessionStore::read(&store));
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8());
    if (!first.ok) {
        if (doc.isArray()) signInsFail("a list refused", data);
        return;
    }
    if (!doc.isArray()) signInsFail("a text that is no list read as one", data);
    if (first.sessions.size() + first.unreadable.size() != doc.array().size())
        signInsFail("entries lost", data, SessionStore::toText(first.sessions, first.unreadable));
    if (!QCoro::waitFor(SessionStore::write(&store, first.sessions, first.unreadable))) signInsFail("write failed");
    const QByteArray written = SessionStore::toText(first.sessions, first.unreadable);
    const StoredSessions second = QCoro::waitFor(SessionStore::read(&store));
    if (!second.ok || second.sessions.size() != first.sessions.size() || second.unreadable != first.unreadable)
        signInsFail("the written list reads otherwise", written,
                    SessionStore::toText(second.sessions, second.unreadable));
    if (SessionStore::toText(second.sessions, second.unreadable) != written)
        signInsFail("the written list does not settle", written,
                    SessionStore::toText(second.sessions, second.unreadable));
}

}  // namespace kemora::fuzz
