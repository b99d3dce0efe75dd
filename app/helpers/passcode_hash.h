// The app-lock passcode is never kept as typed: the secure store holds a salted PBKDF2-SHA256
// digest in the form "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>".
// A derivation takes about a third of a second, so it runs on a worker thread and is awaited:
// the window keeps turning meanwhile.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace kemora::passcode_hash {

// A fresh salt each time, so two equal passcodes never store alike. Empty passcode: empty text.
QCoro::Task<QString> hash(QString passcode);
// True when `passcode` gives `stored` (compared in constant time). False for anything unreadable.
QCoro::Task<bool> verify(QString passcode, QString stored);
// True when `stored` has the digest form (anything else is a passcode from before hashing).
bool isHashed(const QString& stored);
// Test knob: fewer rounds keep the tests quick. 0 restores the default (210 000).
void setIterations(int iterations);
// Test knob: runs on the deriving thread just before each derivation (empty: nothing), so a test
// can hold a derivation until it has seen the window thread turn.
void setDeriveHook(std::function<void()> hook);

}  // namespace kemora::passcode_hash
